#include <functional>
#include <optional>
#include <set>

#include "draft/results_screen.h"
#include "franchise_fixture.h"
#include "league/standings.h"
#include "store/settings_file.h"
#include "store/team_move.h"

namespace test {
namespace {

class OffSeasonTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
  void SetUp() override {
    WriteLeagues();
    screen.GenSchedule();
    screen.Season.setCaption("00");
    screen.Champion.setCaption("3");
  }
  // Puts the user's team at `row` of the league's final standings (rows
  // otherwise in file order), with its file moved there.
  void UserAt(const std::string& rank, int row) {
    const std::string name = std::string(1, rank.back()) + std::to_string(row) + " Team";
    screen.TeamName.setCaption(name);
    screen.MyRank.setCaption(rank);
  }
  std::set<std::string> Folder(const std::string& rank) {
    auto files = ui::ListFiles(folder.league(rank));
    return {files.begin(), files.end()};
  }
  // Back to six teams in every league, each listed in file order.
  void ResetLeagues() {
    for (std::string_view rank : league::kRanksFToA) {
      std::filesystem::remove_all(folder.league(std::string(rank)));
      std::filesystem::create_directory(folder.league(std::string(rank)));
    }
    WriteLeagues();
    screen.GenSchedule();
  }
  // Every caption of the franchise screen, labels and buttons, in order.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const ui::Control* control : screen.controls())
      if (const auto* label = dynamic_cast<const ui::Label*>(control))
        captions.push_back(label->caption());
      else if (const auto* button = dynamic_cast<const ui::Button*>(control))
        captions.push_back(button->caption());
    return captions;
  }
  // Teams that changed league, by the letter their names start with.
  int Moved() {
    int moved = 0;
    for (std::string_view rank : league::kRanksFToA)
      for (const std::string& team : Folder(std::string(rank)))
        moved += team.front() != rank.back();
    return moved;
  }
  draft::FResults& results = screens.results();
};

// Puts `row` in the place of a league's standings row.
void Rename(ui::ListBox& standings, size_t at, const std::string& row) {
  std::vector<std::string> rows = standings.items();
  rows.at(at) = row;
  standings.setItems(rows);
}

// A team in two leagues' standings would move twice, or up and straight back.
std::string NamedTwice(const std::string& team, const std::string& leagues) {
  return team + " is in the standings of " + leagues +
         ", and a team can move only once. Once its team file is in one league only, load the "
         "franchise again";
}

TEST_F(OffSeasonTest, FirstsGoUpLastsGoDownAndTheResultsShowIt) {
  struct Case {
    const char* rank;
    int row;
    const char* newRank;
  };
  for (Case c : {Case{"Rank F", 0, "Rank E"}, Case{"Rank F", 5, "Rank F"},
                 Case{"Rank C", 5, "Rank D"}, Case{"Rank A", 3, "Rank A"}}) {
    UserAt(c.rank, c.row);
    screen.theOffSeason();
    EXPECT_FALSE(screen.step().Commit());
    EXPECT_EQ(screen.MyRank.caption(), c.newRank) << c.rank << c.row;
    EXPECT_EQ(screen.NextWeek.caption(), "Draft");
    for (std::string_view rank : league::kRanksFToA)
      EXPECT_EQ(Folder(std::string(rank)).size(), 6u) << rank;
    ResetLeagues();
  }
  EXPECT_EQ(screen.Season.caption(), "4");  // four season ends from "00"
  EXPECT_EQ(screen.Champion.caption(), "3");
  EXPECT_EQ(results.Label24.caption(), "F0 Team");
  EXPECT_EQ(results.Label23.caption(), "F5 Team");
  EXPECT_EQ(results.Label5.caption(), "A0 Team");
  EXPECT_EQ(results.Champ.caption(), "A0 Team");
  EXPECT_EQ(results.Label6.caption(), "A5 Team");
  EXPECT_EQ(results.List6.items(), screen.StatRankF.items());
  EXPECT_EQ(results.List1.items(), screen.StatRankA.items());
  EXPECT_TRUE(results.visible());
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(OffSeasonTest, MovesLandInTheRightFoldersAndTheSameEndCannotRunAgain) {
  UserAt("Rank F", 2);
  screen.theOffSeason();
  EXPECT_FALSE(screen.step().Commit());
  const auto moved = folder.Contents();
  // The same final standings once more: each winner's new league already
  // holds him, so nobody moves a second time.
  screen.theOffSeason();
  const std::optional<store::Refusal> refused = screen.step().Commit();
  ASSERT_TRUE(refused);
  EXPECT_EQ(store::Describe(store::Folders(folder.path()), *refused),
            "Teams/Rank E/F0 Team could not be written (file exists)");
  EXPECT_EQ(folder.Contents(), moved);
  EXPECT_EQ(Folder("Rank F"), (std::set<std::string>{"F1 Team", "F2 Team", "F3 Team", "F4 Team",
                                                     "F5 Team", "E5 Team"}));
  EXPECT_EQ(Folder("Rank A"), (std::set<std::string>{"A0 Team", "A1 Team", "A2 Team", "A3 Team",
                                                     "A4 Team", "B0 Team"}));
  EXPECT_EQ(Folder("Rank D"), (std::set<std::string>{"D1 Team", "D2 Team", "D3 Team", "D4 Team",
                                                     "E0 Team", "C5 Team"}));
}

TEST_F(OffSeasonTest, TheUsersTitleIsCheeredAndCountedOnce) {
  UserAt("Rank A", 0);
  screen.theOffSeason();
  EXPECT_EQ(host.boxTexts(),
            std::vector<std::string>{"Congrats! You are the best in all the leagues!"});
  EXPECT_EQ(screen.Champion.caption(), "4");
  EXPECT_EQ(screen.MyRank.caption(), "Rank A");
  EXPECT_EQ(results.Champ.caption(), "A0 Team");
}

TEST_F(OffSeasonTest, ATeamNamedLikeALeagueMovesUnderItsOwnName) {
  std::filesystem::rename(folder.league("Rank E") / "E0 Team",
                          folder.league("Rank E") / "Rank D X");
  screen.GenSchedule();  // "Rank D X" sorts after "E..." files: row 5 of "Rank E"
  std::vector<std::string> rows = screen.StatRankE.items();
  std::rotate(rows.begin(), rows.end() - 1, rows.end());  // make it the first
  screen.StatRankE.setItems(rows);
  screen.theOffSeason();
  EXPECT_FALSE(screen.step().Commit());
  EXPECT_TRUE(Folder("Rank D").contains("Rank D X"));
  EXPECT_FALSE(Folder("Rank E").contains("Rank D X"));
}

// Every move the results would show is made, or none: one that cannot be
// made refuses the season's end as a whole, names the file and why, and
// leaves the disk and the screen as they were, the user's title uncheered.
TEST_F(OffSeasonTest, AMoveThatCannotBeMadeRefusesTheWholeSeasonsEnd) {
  struct Case {
    const char* what;
    std::function<void()> plant;
    std::string refused;
  };
  const Case cases[] = {
      {"a row naming a path",
       [&] {
         screen.StatRankE.setItems({"(9-0-0) ../../Settings/settings.tvl", "(8-1-0) E1 Team"});
       },
       "Teams/Rank D/../../Settings/settings.tvl could not be written (a team name cannot "
       "contain / or \\)"},
      {"a row naming no team file",
       [&] {
         screen.StatRankE.setItems({"(9-0-0) Ghost Town Phantoms", "(8-1-0) E1 Team"});
       },
       "Teams/Rank E/Ghost Town Phantoms could not be read (it is missing)"},
      {"a namesake where the winner goes",
       [&] { GameFolder::Write(folder.league("Rank C") / "D0 Team", "namesake\r\n"); },
       "Teams/Rank C/D0 Team could not be written (file exists)"},
      {"a folder where the winner goes",
       [&] { std::filesystem::create_directory(folder.league("Rank B") / "C0 Team"); },
       "Teams/Rank B/C0 Team could not be written (is a directory)"},
      {"a folder where the loser goes",
       [&] { std::filesystem::create_directory(folder.league("Rank F") / "E5 Team"); },
       "Teams/Rank F/E5 Team could not be written (is a directory)"},
      {"a winner first of the league above too: moved into it and out again",
       [&] { Rename(screen.StatRankE, 0, "(9-0-0) F0 Team"); },
       NamedTwice("F0 Team", "Rank E and Rank F")},
      {"a loser first of the league below too: up and straight back",
       [&] { Rename(screen.StatRankD, 5, "(0-9-0) E0 Team"); },
       NamedTwice("E0 Team", "Rank D and Rank E")},
  };
  const store::Folders folders(folder.path());
  for (const Case& c : cases) {
    UserAt("Rank A", 0);
    c.plant();
    const auto before = folder.Contents();
    screen.theOffSeason();
    const std::optional<store::Refusal> refused = screen.step().Commit();
    ASSERT_TRUE(refused) << c.what;
    EXPECT_EQ(store::Describe(folders, *refused), c.refused) << c.what;
    EXPECT_EQ(folder.Contents(), before) << c.what;
    EXPECT_TRUE(host.boxes.empty()) << c.what;
    EXPECT_EQ(screen.Champion.caption(), "3");
    EXPECT_EQ(screen.Season.caption(), "00");
    EXPECT_EQ(screen.MyRank.caption(), "Rank A");
    EXPECT_FALSE(results.visible());
    ResetLeagues();
  }
}

TEST_F(OffSeasonTest, AMoveRefusesANameThatCouldLeaveItsFolder) {
  // No safe team file names; most name a real file here, so only the check
  // of the name itself stops the move.
  std::filesystem::create_directory(folder.league("Rank F") / "Sub");
  std::filesystem::create_directory(folder.league("Rank E") / "Sub");
  GameFolder::Write(folder.league("Rank F") / "Sub" / "Team", "x\r\n");
  GameFolder::Write(folder.league("Rank F") / "Sub\\Team", "x\r\n");
  GameFolder::Write(folder.league("Rank F") / ".hidden Team", "x\r\n");
  // Everything in the two leagues, folders below them included.
  auto files = [&] {
    std::set<std::string> names;
    for (const auto& [name, contents] : folder.Contents())
      if (name.starts_with("Teams/Rank E") || name.starts_with("Teams/Rank F")) names.insert(name);
    return names;
  };
  const std::set<std::string> before = files();
  const store::Folders folders(folder.path());
  for (const char* name :
       {"", "..", "Sub/Team", "Sub/../F0 Team", "Sub\\Team", ".hidden Team", "F0 Team/"}) {
    store::FileStep step(folders, host);
    EXPECT_FALSE(store::MoveTeamFile(step, folders, name, "Rank F", "Rank E")) << name;
    EXPECT_TRUE(step.empty()) << name;
    EXPECT_TRUE(step.Commit()) << name;
  }
  EXPECT_EQ(files(), before);
  store::FileStep step(folders, host);
  EXPECT_TRUE(store::MoveTeamFile(step, folders, "F0 Team", "Rank F", "Rank E"));
}

// However many teams a league has, its first changes places with the last
// of the league above; a pair with nobody on one side moves nobody, and the
// results name nobody there.
TEST_F(OffSeasonTest, ALeagueOfAnySizeSendsItsFirstUpAndItsLastDown) {
  struct Case {
    const char* what;
    size_t rowsOfE;
    std::set<std::string> rankE;  // the league's teams after the end
    const char* winnerF;          // as the results show them
    const char* loserE;
  };
  const Case cases[] = {
      {"five rows: the fifth goes down", 5,
       {"E1 Team", "E2 Team", "E3 Team", "E5 Team", "F0 Team", "D5 Team"}, "F0 Team", "E4 Team"},
      {"one row: the lone team goes up, nobody comes from below", 1,
       {"E1 Team", "E2 Team", "E3 Team", "E4 Team", "E5 Team", "D5 Team"}, "No one", "No one"},
      {"no row: nobody comes or goes", 0,
       {"E0 Team", "E1 Team", "E2 Team", "E3 Team", "E4 Team", "E5 Team"}, "No one", "No one"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = screen.StatRankE.items();
    rows.resize(c.rowsOfE);
    screen.StatRankE.setItems(rows);
    screen.theOffSeason();
    EXPECT_FALSE(screen.step().Commit()) << c.what;
    EXPECT_EQ(Folder("Rank E"), c.rankE) << c.what;
    EXPECT_EQ(results.Label24.caption(), c.winnerF) << c.what;
    EXPECT_EQ(results.Label11.caption(), c.loserE) << c.what;
    ResetLeagues();
  }
}

// "Begin" once "Load" has read the season's end back: the moves are made
// from the teams on disk at the click. One that cannot be made refuses the
// season's end as a whole, in one box, and forgets nothing: once the file is
// put right, "Begin" makes all ten moves and saves every row.
TEST_F(OffSeasonTest, ARefusedSeasonsEndForgetsNothingAndEndsWhenTheFileIsPutRight) {
  struct Case {
    const char* what;
    std::filesystem::path planted;
    std::function<void(const std::filesystem::path&)> plant;
    const char* refused;
  };
  const Case cases[] = {
      {"a loser that cannot be read", folder.league("Rank E") / "E5 Team",
       [](const auto& file) { GameFolder::Plant(file, Unreadable::Oversized); },
       "Teams/Rank E/E5 Team could not be read (file too large)"},
      {"a folder in the place of a loser", folder.league("Rank A") / "A5 Team",
       [](const auto& file) { GameFolder::Plant(file, Unreadable::Folder); },
       "Teams/Rank A/A5 Team could not be read (is a directory)"},
      {"a folder in the way of a winner", folder.league("Rank B") / "C0 Team",
       [](const auto& file) { std::filesystem::create_directory(file); },
       "Teams/Rank B/C0 Team could not be written (is a directory)"},
  };
  const char* cheer = "Congrats! You are the best in all the leagues!";
  for (const Case& c : cases) {
    UserAt("Rank A", 0);
    screen.FillRosters(Roster("A0 Team", 70));
    screen.NextWeek.setCaption("Off Season");
    ASSERT_TRUE(screen.SaveGame());
    startup.HighButton5_Click();  // "Load"
    const std::string kept = std::filesystem::is_regular_file(c.planted)
                                 ? GameFolder::Read(c.planted)
                                 : std::string();
    c.plant(c.planted);
    const auto before = folder.Contents();
    host.boxes.clear();
    // The last week's result, as week 10 left it beside "Results from this week:".
    screen.LooseOrWin.setCaption("You won 3 - 1");
    screen.Label19.setCaption("vs A1 Team");
    const std::vector<std::string> captions = Captions();

    screen.HighButton1_Click();
    EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"The season's end was not carried out: " +
                                                        std::string(c.refused) +
                                                        ". Nothing has changed."})
        << c.what;
    EXPECT_EQ(folder.Contents(), before) << c.what;
    EXPECT_FALSE(results.visible()) << c.what;
    EXPECT_TRUE(screen.visible()) << c.what;
    EXPECT_EQ(Captions(), captions) << c.what;
    EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
    EXPECT_EQ(screen.Season.caption(), "00");
    EXPECT_EQ(screen.Champion.caption(), "3");

    std::filesystem::remove_all(c.planted);
    if (!kept.empty()) GameFolder::Write(c.planted, kept);
    host.boxes.clear();
    screen.HighButton1_Click();
    EXPECT_EQ(host.boxTexts(), std::vector<std::string>{cheer}) << c.what;
    for (std::string_view rank : league::kRanksFToA) {
      EXPECT_EQ(Folder(std::string(rank)).size(), 6u) << c.what << rank;
      EXPECT_EQ(GameFolder::Lines(folder.settings() / ("StatRank" + std::string(1, rank.back()) +
                                                       ".tvl"))
                    .size(),
                6u)
          << c.what << rank;
    }
    EXPECT_EQ(Moved(), 10) << c.what;
    EXPECT_TRUE(results.visible()) << c.what;
    EXPECT_EQ(screen.Champion.caption(), "4");
    screen.Champion.setCaption("3");
    screen.Season.setCaption("00");
    results.Hide();
    ResetLeagues();
  }
}

// A team file copied into a second league gets a row there at "Load": with
// the copy gone again, the team would move up and straight back. "Begin"
// refuses the season's end, naming the team and the way on, and changes
// nothing; once one league holds it, "Load" again and the season ends, each
// team moving once.
TEST_F(OffSeasonTest, ATeamInTwoLeaguesStandingsRefusesTheSeasonsEndUntilLoadedAgain) {
  struct Case {
    const char* what;
    const char* userRank;  // the user's team is its first
    const char* team;
    const char* from;
    const char* copyTo;
    const char* leagues;
  };
  const Case cases[] = {
      {"the user's winner of Rank F, copied into Rank E", "Rank F", "F0 Team", "Rank F", "Rank E",
       "Rank E and Rank F"},
      {"the winner of Rank E, copied into Rank D", "Rank A", "E0 Team", "Rank E", "Rank D",
       "Rank D and Rank E"},
  };
  for (const Case& c : cases) {
    UserAt(c.userRank, 0);
    screen.FillRosters(Roster(screen.TeamName.caption(), 70));
    screen.NextWeek.setCaption("Off Season");
    ASSERT_TRUE(screen.SaveGame());
    const std::filesystem::path copy = folder.league(c.copyTo) / c.team;
    std::filesystem::copy_file(folder.league(c.from) / c.team, copy);
    startup.HighButton5_Click();  // "Load": a (0-0-0) row for the copy, the last
    ASSERT_EQ(league::StandingsName(screen.standings(c.copyTo).items().back()), c.team) << c.what;
    std::filesystem::remove(copy);
    const auto before = folder.Contents();
    const std::vector<std::string> captions = Captions();
    host.boxes.clear();

    screen.HighButton1_Click();
    EXPECT_EQ(host.boxTexts(),
              std::vector<std::string>{"The season's end was not carried out: " +
                                       NamedTwice(c.team, c.leagues) + ". Nothing has changed."})
        << c.what;
    EXPECT_EQ(folder.Contents(), before) << c.what;
    EXPECT_FALSE(results.visible()) << c.what;
    EXPECT_TRUE(screen.visible()) << c.what;
    EXPECT_EQ(Captions(), captions) << c.what;

    startup.HighButton5_Click();
    screen.HighButton1_Click();
    EXPECT_EQ(Moved(), 10) << c.what;
    EXPECT_TRUE(results.visible()) << c.what;
    results.Hide();
    ResetLeagues();
  }
}

// A league short of a team (a pipe where its file was, as "Load" found it)
// still sends its first up and its last down: all ten moves are made, the
// user's among them, whether it is his league or the one above.
TEST_F(OffSeasonTest, ALeagueShortOfATeamStillPromotesAndRelegates) {
  struct Case {
    const char* what;
    const char* userRank;
    int userRow;
    const char* pipe;  // in "Rank E"
    const char* newRank;
  };
  const Case cases[] = {
      {"the league above the user's, its last going down", "Rank F", 0, "E2 Team", "Rank E"},
      {"the user's league, the user last of five", "Rank E", 5, "E2 Team", "Rank F"},
      {"the user's league, short of its sixth", "Rank E", 4, "E5 Team", "Rank F"},
  };
  for (const Case& c : cases) {
    UserAt(c.userRank, c.userRow);
    screen.FillRosters(Roster(screen.TeamName.caption(), 70));
    screen.NextWeek.setCaption("Off Season");
    ASSERT_TRUE(screen.SaveGame());
    GameFolder::Plant(folder.league("Rank E") / c.pipe, Unreadable::Pipe);
    startup.HighButton5_Click();  // "Load"
    ASSERT_EQ(screen.StatRankE.count(), 5) << c.what;
    screen.HighButton1_Click();
    EXPECT_EQ(Moved(), 10) << c.what;
    EXPECT_EQ(screen.MyRank.caption(), c.newRank) << c.what;
    EXPECT_TRUE(Folder(c.newRank).contains(screen.TeamName.caption())) << c.what;
    const std::string lastOfE(league::StandingsName(screen.StatRankE.items().back()));
    EXPECT_EQ(results.Label11.caption(), lastOfE) << c.what;
    EXPECT_TRUE(Folder("Rank F").contains(lastOfE)) << c.what;
    EXPECT_EQ(results.Label24.caption(), "F0 Team") << c.what;
    EXPECT_TRUE(Folder("Rank E").contains("F0 Team")) << c.what;
    results.Hide();
    ResetLeagues();
  }
}

TEST_F(OffSeasonTest, BeginInTheOffSeasonEndsTheSeasonAndSavesTheNewPosition) {
  UserAt("Rank F", 0);
  screen.FillRosters(Roster("F0 Team", 70));
  screen.NextWeek.setCaption("Off Season");
  screen.SimMode = true;
  screen.Command5.setVisible(true);
  // "Draft" stays unusable while the season's last step still runs.
  bool checked = false;
  std::function<void()> check = [&] {
    if (!results.visible()) return host.Queue(check);
    EXPECT_FALSE(results.Command1.enabled());
    checked = true;
  };
  host.Queue(check);
  screen.HighButton1_Click();
  EXPECT_FALSE(screen.SimMode);
  EXPECT_FALSE(screen.Command5.visible());
  EXPECT_FALSE(screen.visible());
  EXPECT_TRUE(results.visible());
  EXPECT_TRUE(checked);
  EXPECT_TRUE(results.Command1.enabled());
  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
  EXPECT_EQ(screen.MyRank.caption(), "Rank E");
  const store::Folders folders(folder.path());
  EXPECT_EQ(store::ReadSetting(folders, "Rank"), "Rank E");
  // The disk holds the season's end until the draft's end: its draft is owed.
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "Draft");
  EXPECT_EQ(store::ReadSetting(folders, "Season"), "1");
  EXPECT_EQ(screen.StatRankE.count(), 6);
  EXPECT_EQ(screen.MainList.size(), 6u);
  EXPECT_EQ(FileSavedBoxes(), 0);
}

}  // namespace
}  // namespace test
