#pragma once
// The franchise screen. The whole franchise lives in its captions and lists:
// the user's team, league and week, the season and championship counts, the
// league lists, standings, results and the user's two lines.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/season_results.h"
#include "store/file_step.h"
#include "store/folders.h"
#include "ui/disabled_while.h"
#include "ui/form.h"

namespace franchise {

class FranchiseLinks;

class Franchise : public ui::Form {
  static constexpr ui::LabelLook kHeading{.underline = true};

 public:
  explicit Franchise(FranchiseLinks& links);

  ui::TabStrip XTab1{*this, "XTab1", {0, 0, 4815, 3975}, {"Main", "Alerts", "Standings", "Roster"}};

  // "Main": buttons.
  ui::Button HighButton1{*this, "HighButton1", {3840, 480, 735, 255}, "Begin", mainTab()};
  ui::Button Command2{*this, "Command2", {3840, 720, 735, 255}, "Sim", mainTab()};
  ui::Button Command5{*this, "Command5", {3840, 720, 735, 255}, "Cancel", mainTab()};
  ui::Button Command6{*this, "Command6", {3960, 3120, 735, 255}, "Min", mainTab()};
  ui::Button HighButton3{*this, "HighButton3", {3960, 3360, 735, 255}, "Save", mainTab()};
  ui::Button HighButton2{*this, "HighButton2", {3960, 3600, 735, 255}, "Close", mainTab()};

  // "Main": headings and the values that are the franchise state.
  ui::Label Label2{*this, "Label2", {1320, 600, 855, 255}, "Next week:", mainTab()};
  ui::Label NextWeek{*this, "NextWeek", {2280, 600, 1815, 255}, "Week 1", mainTab()};
  ui::Label Label5{
      *this, "Label5", {240, 1080, 1815, 255}, "Results from this week:", mainTab(), kHeading};
  ui::Label LooseOrWin{*this, "LooseOrWin", {1920, 1080, 2655, 255}, "", mainTab()};
  ui::Label Label19{*this, "Label19", {1920, 1320, 2655, 255}, "", mainTab()};
  ui::Label Label3{*this, "Label3", {240, 1680, 975, 255}, "Your Team:", mainTab(), kHeading};
  ui::Label TeamName{*this, "TeamName", {1200, 1680, 3495, 255}, "", mainTab()};
  ui::Label Label20{*this, "Label20", {240, 2040, 975, 255}, "Your Rank:", mainTab(), kHeading};
  ui::Label MyRank{*this, "MyRank", {1200, 2040, 735, 255}, "Rank F", mainTab()};
  ui::Label Label7{*this, "Label7", {240, 2400, 615, 255}, "Overall:", mainTab(), kHeading};
  ui::Label Label9{*this, "Label9", {840, 2400, 255, 255}, "00", mainTab()};
  ui::Label Label11{*this, "Label11", {1320, 2355, 615, 255}, "Offense:", mainTab(), kHeading};
  ui::Label Label12{*this, "Label12", {2040, 2355, 255, 255}, "00", mainTab()};
  ui::Label Label14{*this, "Label14", {2520, 2355, 735, 255}, "Defense:", mainTab(), kHeading};
  ui::Label Label15{*this, "Label15", {3240, 2355, 255, 255}, "00", mainTab()};
  ui::Label Label4{*this, "Label4", {240, 2760, 1335, 255}, "Opposing Team:", mainTab(), kHeading};
  ui::Label OppTeam{*this, "OppTeam", {1560, 2760, 3015, 255}, "", mainTab()};
  ui::Label Label6{*this, "Label6", {240, 3120, 615, 255}, "Overall:", mainTab(), kHeading};
  ui::Label OppOverall{*this, "OppOverall", {840, 3120, 255, 255}, "00", mainTab()};
  ui::Label Label8{*this, "Label8", {1320, 3120, 615, 255}, "Offense:", mainTab(), kHeading};
  ui::Label OppOffense{*this, "OppOffense", {2040, 3120, 255, 255}, "00", mainTab()};
  ui::Label Label10{*this, "Label10", {2520, 3120, 735, 255}, "Defense:", mainTab(), kHeading};
  ui::Label OppDefense{*this, "OppDefense", {3240, 3120, 255, 255}, "00", mainTab()};
  ui::Label Label21{*this, "Label21", {120, 3600, 615, 255}, "Season:", mainTab(), kHeading};
  ui::Label Season{*this, "Season", {840, 3600, 255, 255}, "00", mainTab()};
  ui::Label Label22{
      *this, "Label22", {1320, 3600, 1110, 195}, "Championships:", mainTab(), kHeading};
  ui::Label Champion{*this, "Champion", {2520, 3600, 255, 255}, "00", mainTab()};
  ui::Label Label18{
      *this,           "Label18", {1320, 480, 2175, 495},
      "Simulating...", mainTab(), {.pointSize = 18, .textColor = 0xC00000, .backColor = 0xF8F8F8}};
  // Beyond the right edge: only the keyboard focus reaches it.
  ui::Button Command1{*this, "Command1", {6600, 720, 1335, 495}, "Testing", mainTab()};

  // "Alerts": the results, newest first.
  ui::ListBox Alerts{*this, "Alerts", {120, 480, 4575, 3345}, {}, {&XTab1, 1}};

  // "Standings": one list per league.
  ui::TabStrip XTab2{*this,
                     "XTab2",
                     {0, 480, 4815, 3495},
                     {"Rank F", "Rank E", "Rank D", "Rank C", "Rank B", "Rank A"},
                     {&XTab1, 2}};
  ui::ListBox StatRankF{*this, "StatRankF", {120, 600, 4575, 2760}, {}, {&XTab2, 0}};
  ui::ListBox StatRankE{*this, "StatRankE", {120, 600, 4575, 2760}, {}, {&XTab2, 1}};
  ui::ListBox StatRankD{*this, "StatRankD", {120, 600, 4575, 2760}, {}, {&XTab2, 2}};
  ui::ListBox StatRankC{*this, "StatRankC", {120, 600, 4575, 2760}, {}, {&XTab2, 3}};
  ui::ListBox StatRankB{*this, "StatRankB", {120, 600, 4575, 2760}, {}, {&XTab2, 4}};
  ui::ListBox StatRankA{*this, "StatRankA", {120, 600, 4575, 2760}, {}, {&XTab2, 5}};

  // "Roster": the user's two lines.
  ui::Label Label17{*this, "Label17", {360, 480, 975, 255}, "Main:", rosterTab()};
  ui::ListBox MainRoster{*this, "MainRoster", {360, 720, 4095, 1395}, {}, rosterTab()};
  ui::Label Label16{*this, "Label16", {360, 2160, 1695, 255}, "Training:", rosterTab()};
  ui::ListBox TrainingRoster{*this, "TrainingRoster", {360, 2400, 4095, 1395}, {}, rosterTab()};
  ui::Button Command4{*this, "Command4", {3960, 2160, 255, 255}, "^", rosterTab()};
  ui::Button Command3{*this, "Command3", {4200, 2160, 255, 255}, "v", rosterTab()};
  // The records behind the two roster lists, row for row.
  std::vector<std::string> MainList;
  std::vector<std::string> TrainList;

  // Hidden working lists: the team names of each league in folder-listing
  // order, a scratch roster, and the rosters of the fixture being played.
  std::vector<std::string> RankF, RankE, RankD, RankC, RankB, RankA;
  std::vector<std::string> tempList;
  std::vector<std::string> Team1, Team2;

  ui::Timer Timer1{*this, 1000};

  // Public values through which a fixture's score and the simulation travel.
  int Team1Score = 0;
  int Team2Score = 0;
  bool SimMode = false;

  // The league list and standings list of a league ("Rank F" ... "Rank A").
  std::vector<std::string>& leagueList(std::string_view rank);
  ui::ListBox& standings(std::string_view rank);

  // Fills MainList/MainRoster and TrainList/TrainingRoster from a roster.
  void FillRosters(const std::vector<std::string>& roster);
  // Rates a roster and shows it as the user's team figures.
  void ShowTeamFigures(const std::vector<std::string>& roster);
  // Reads the user's team file into tempList, the two lines and the figures.
  // A roster not read whole is shown as far as it was read but never saved.
  void ReloadUserRoster();

  // The user's team file, when the captions name a league and a safe name.
  std::optional<std::filesystem::path> userTeamFile() const;

  // Hand-offs from the start screen. A new franchise for the user's team
  // `name`, whose `roster` was just saved into "Rank F", shown with the
  // panel's figures, and saved.
  struct Figures {
    std::string overall, offense, defense;
  };
  // False, the screen hidden again, when that save was refused.
  bool StartNew(const std::string& name, const std::vector<std::string>& roster,
                const Figures& figures);
  // The saved franchise read back into the screen. When the user's team file
  // cannot be read whole, or holds no player, nothing is put on the screen
  // and that file is given back as `damaged`; `repaired` names the leagues
  // whose saved standings had to be repaired. A season saved at its end,
  // before the draft, keeps its final standings as saved.
  struct Restored {
    std::optional<std::filesystem::path> damaged;
    std::vector<std::string> repaired;
  };
  Restored Restore();
  // The files of the listed teams that cannot be read whole, and those that
  // hold no player.
  struct UnusableTeams {
    std::vector<std::filesystem::path> unread, empty;
  };
  UnusableTeams UnreadTeams();
  // Whether the franchise as read back owes its season's draft.
  bool DraftOwed() const { return NextWeek.caption() == "Draft"; }
  // The results screen of the season's end the franchise was saved at, from
  // which the draft goes on; the franchise screen stays hidden meanwhile.
  void ResumeDraft();
  // After a draft the disk refused: the season's end as the disk holds it,
  // or the start screen when that position no longer loads (false).
  bool GoBackToDraft();
  // The draft's end: the next season's leagues and fresh standings at
  // "Week 1", staged in the draft's step so that they reach the disk with
  // the drafted rosters.
  void StageNewSeason(store::FileStep& step);
  // After the draft: the next season's leagues, fresh standings, the user's
  // roster and week-1 opponent, shown and saved.
  void NewSeason();
  // Disables the week buttons for the length of a job that plays or changes
  // the franchise, so none of them can start another meanwhile.
  ui::DisabledWhile WeekJob();
  // The file changes under way: a week, the season's end, a save, a lineup
  // move or a new franchise reaches the disk only as a whole, when its
  // verb commits it.
  store::FileStep& step() { return step_; }

  void GenSchedule();
  void LoadNewTeams();
  void GetNextWeek();
  // Saves the franchise as the screen shows it; false when the disk refused
  // the save, which then changed nothing. A save kept but not finished
  // closes the franchise for "Load" to finish.
  bool SaveGame();

  // One fixture: the match (watched when it is the user's and no simulation
  // runs), the standings, training, the user's result and the results list.
  void PlayGame(std::string TeamOne, std::string TeamTwo, std::string TheRank);
  // Books the fixture's result (Team1Score, Team2Score) on the clubs' rows.
  void SetStandings(ui::ListBox& RankingList, const std::string& TeamOne,
                    const std::string& TeamTwo);
  // Training and, in week 10, ageing of a roster after its fixture; a
  // computer team's lines are chosen anew; the roster is staged for SaveTo
  // in the step under way, which the week commits as a whole.
  void TrainThem(std::vector<std::string>& theTeam, const std::filesystem::path& SaveTo);
  // Promotion, relegation, the champion and the results screen.
  void theOffSeason();
  // Each league's winner and loser, the champion and the standings, as the
  // standings lists stand.
  league::SeasonResults FinalResults();

  void HighButton1_Click();
  void HighButton2_Click();
  void HighButton3_Click();
  void Command2_Click();
  void Command5_Click();
  void Command3_Click();
  void Command4_Click();
  void MainRoster_DblClick();
  void TrainingRoster_DblClick();
  void Command6_Click();
  void Command1_Click();
  void Timer1_Timer();
  void XTab1_MouseDown();

 private:
  ui::Parent mainTab() { return {&XTab1, 0}; }
  ui::Parent rosterTab() { return {&XTab1, 3}; }
  void LoadOpponent(const std::string& teamOne, const std::string& teamTwo, char rank);
  using FixtureVisit = std::function<void(const std::string&, const std::string&, char rank)>;
  // Visits a week's fixtures in the order they are played, "Rank F" first.
  void ForEachFixture(int week, const FixtureVisit& visit);
  // The two verbs of "Begin" and the tail they share, which commits the step
  // and gives its refusal, if the disk refused it.
  void PlayWeek(int week);
  void EndSeason();
  std::optional<store::Refusal> FinishStep();
  // Hides the screen for the results or the start screen.
  void GiveWay();
  // After a refused step: the screens show the position on disk again, as
  // "Load" shows it, or the start screen when it no longer loads.
  void GoBack();
  // Stages the exchange of `up`, the winner of the league below the one
  // `above` leagues from the top, with `down`, the loser of that league.
  void Exchange(const std::string& up, const std::string& down, size_t above);
  // Whether the lead line may play: refused when a position is missing;
  // when one is doubled the user may go back and move a player first.
  bool LineupReady();
  // Keeps the newest results, as many as league::kAlertsKept.
  void TrimAlerts();
  // Stages the position: the settings, the six standings and the results.
  void StagePosition(store::FileStep& step);
  bool StageList(store::FileStep& step, const std::vector<std::string>& list,
                 const std::filesystem::path& file);
  // "<undone>: <file> could not be written (<reason>). Nothing has changed."
  void ReportRefused(const std::string& undone, const store::Refusal& refusal);
  // Reads a roster as the step under way will leave it.
  bool LoadRoster(std::vector<std::string>& list, const std::filesystem::path& path);
  // Puts the saved standings back row by row; gives the leagues repaired.
  std::vector<std::string> RestoreStandings();
  void BuildLeagueLists(bool findUserTeam);
  // Stages the user's team file through tempList: the lead line, then the
  // training line. Returns whether it was staged: never over a roster that
  // was not read whole.
  bool StageLines(const std::vector<std::string>& lead, const std::vector<std::string>& training);
  void MovePlayer(ui::ListBox& fromRoster, std::vector<std::string>& fromList,
                  ui::ListBox& toRoster, std::vector<std::string>& toList,
                  std::string_view training);
  void ShowPlayerCard(const ui::ListBox& roster, const std::vector<std::string>& records);

  FranchiseLinks& links_;
  // The lines hold what a failed read of the user's team file left: writing
  // them over that file would lose its players.
  bool rosterPartial_ = false;
  bool saving_ = false;
  bool weekRunning_ = false;
  store::FileStep step_;
};

// The team file of `team` in league `rank`, when the rank names a league and
// the team's name is a safe file name: both may come from an edited file.
std::optional<std::filesystem::path> TeamFilePath(const store::Folders& folders,
                                                  const std::string& rank, const std::string& team);

// The results list's line for a fixture, told from the home side.
std::string AlertLine(const std::string& teamOne, const std::string& teamTwo, int score1,
                      int score2);

}  // namespace franchise
