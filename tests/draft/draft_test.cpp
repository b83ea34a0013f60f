#include <set>

#include "draft/draft_lines.h"
#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "draft/select_draft_screen.h"
#include "franchise_fixture.h"
#include "league/player_record.h"
#include "scripted_random.h"
#include "store/settings_file.h"

namespace test {
namespace {

using league::Field;

class DraftTest : public FranchiseTest {
 protected:
  draft::FDraft& draft = screens.draftScreen();
  draft::FSelectDraft& release = screens.selectDraft();
  franchise::Franchise& franchise = screens.franchise();

  void SetUp() override {
    WriteLeagues();
    franchise.TeamName.setCaption("F0 Team");
    host.clockStep = 0.25;  // the pauses pass on the virtual clock
    draft.Show();
  }
  // Runs `action` once `ready` holds, letting the screens run meanwhile.
  void When(std::function<bool()> ready, std::function<void()> action) {
    host.Queue([this, ready, action] { ready() ? action() : When(ready, action); });
  }
  // The user confirms the release of roster row `row`.
  void Release(int row) {
    host.answers.push_back(ui::Answer::Yes);
    release.List1.setSelected(row);
    release.List1_DblClick();
  }
  // The user confirms the pick of row `row` of `pool`.
  void Pick(ui::ListBox& pool, int row) {
    host.answers.push_back(ui::Answer::Yes);
    pool.setSelected(row);
    pool.dblClick();
  }
  // The user releases each of roster rows `rows` in turn and picks the best
  // of the pool that opens.
  void QueueUsersTurn(std::vector<int> rows) {
    When([this] { return release.visible(); },
         [this, rows] {
           for (int row : rows) Release(row);
         });
    When([this] { return draft.WaitingForPick() && !draft.tempPer.empty(); },
         [this] {
           for (auto& pool : draft.pools())
             if (pool.lines.enabled()) return Pick(pool.lines, 0);
         });
  }
  // Writes `roster` as the file of "Rank A" team `team`.
  void WriteRoster(const std::string& team, const std::vector<std::string>& roster) {
    std::string text;
    for (const std::string& record : roster) text += record + "\r\n";
    GameFolder::Write(folder.league("Rank A") / team, text);
  }
  // How many lines of the history begin with `start`.
  int HistoryLines(const std::string& start) const {
    return static_cast<int>(
        std::count_if(draft.Events.items().begin(), draft.Events.items().end(),
                      [&](const auto& line) { return line.starts_with(start); }));
  }
};

TEST_F(DraftTest, TheReleaseScreenIsOwnedByTheDraftScreen) {
  EXPECT_EQ(release.owner(), &draft);
  EXPECT_EQ(draft.owner(), nullptr);
}

TEST_F(DraftTest, TheProspectPoolHoldsTwentyOfEachBestFirst) {
  ScriptedRandom random;
  random.fallback = 1;
  draft.FillPools();
  EXPECT_EQ(random.bounds.size(), 840u);
  EXPECT_EQ(std::vector<int>(random.bounds.begin(), random.bounds.begin() + 7),
            (std::vector<int>{1218, 3652, 30, 30, 30, 30, 7}));
  for (auto& pool : draft.pools()) {
    ASSERT_EQ(pool.records.size(), 20u);
    ASSERT_EQ(pool.lines.count(), 20);
    for (int i = 0; i < 20; ++i) {
      const std::string& record = pool.records[i];
      EXPECT_EQ(league::GetPlayerField(record, Field::Position), pool.position);
      EXPECT_EQ(league::GetPlayerField(record, Field::Training), "N");
      EXPECT_EQ(league::PlayerNumber(record, Field::Passing), 94);
      EXPECT_EQ(league::PlayerNumber(record, Field::Age), 24);
      EXPECT_EQ(pool.lines.item(i), draft::PoolLine(record));
    }
  }
}

TEST_F(DraftTest, ProspectsAreRatedFrom65To94AndSorted) {
  draft.FillPools();
  for (auto& pool : draft.pools()) {
    int last = 100;
    for (const std::string& record : pool.records) {
      for (Field rating : {Field::Passing, Field::Shooting, Field::Defense, Field::Agility}) {
        EXPECT_GE(league::PlayerNumber(record, rating), 65);
        EXPECT_LE(league::PlayerNumber(record, rating), 94);
      }
      const int age = league::PlayerNumber(record, Field::Age);
      EXPECT_TRUE(age >= 18 && age <= 24) << record;
      EXPECT_LE(league::PlayerNumber(record, Field::Overall), last);
      last = league::PlayerNumber(record, Field::Overall);
    }
  }
}

TEST_F(DraftTest, AReleasedPlayerGoesBackIntoHisPoolInOrder) {
  draft.List2Records = {"A,LD,88,88,88,88,88,20,N", "B,LD,70,70,70,70,70,20,N"};
  draft.List5Records = {"C,CF,75,75,75,75,75,20,N"};
  draft.AddDraftee("Old,LD,90,90,90,90,90,31,Y");
  EXPECT_EQ(draft.List2Records[0], "Old,LD,90,90,90,90,90,31,Y");
  EXPECT_EQ(draft.List2.items(), (std::vector<std::string>{"Old 90/31", "A 88/20", "B 70/20"}));
  draft.AddDraftee("Low,CF,60,60,60,60,60,22,N");
  EXPECT_EQ(draft.List5Records.back(), "Low,CF,60,60,60,60,60,22,N");
  draft.tempPer = "kept until now";
  draft.AddDraftee("");
  EXPECT_TRUE(draft.tempPer.empty());
  EXPECT_EQ(draft.List2Records.size(), 3u);
  EXPECT_EQ(draft.List5Records.size(), 2u);
}

TEST_F(DraftTest, TheWholeDraftRefillsEveryTeamAndAwaitsTheUsersTurn) {
  draft.FillPools();
  QueueUsersTurn({10});
  draft.RunDraft();
  EXPECT_TRUE(draft.Command1.enabled());
  EXPECT_EQ(draft.CurRank.caption(), "Rank F");
  EXPECT_EQ(draft.CurTeam.caption(), "F0 Team");
  for (char letter = 'A'; letter <= 'F'; ++letter)
    for (int i = 0; i < 6; ++i) {
      const std::string name = std::string(1, letter) + std::to_string(i) + " Team";
      const auto roster = TeamFile(std::string("Rank ") + letter, name);
      ASSERT_EQ(roster.size(), 11u) << name;
      std::multiset<std::string> positions;
      for (const auto& record : roster)
        positions.insert(league::GetPlayerField(record, Field::Position));
      EXPECT_EQ(positions.count("GO"), 1u) << name;
      for (const char* skater : {"LD", "RD", "LF", "CF", "RF"})
        EXPECT_EQ(positions.count(skater), 2u) << name << " " << skater;
    }
  // Two lines a team: the departure, then the pick above it.
  EXPECT_EQ(draft.Events.count(), 72);
  EXPECT_TRUE(draft.Events.item(0).starts_with("F0 Team has added "));
  EXPECT_TRUE(draft.Events.item(1).starts_with("F0 Team lost ("));
  EXPECT_FALSE(draft.WaitingForPick());
}

TEST_F(DraftTest, AComputerPickTakesTheTrainingFlagOfThePlayerWhoLeft) {
  struct Case {
    const char* departure;
    size_t row;          // of the first team on the clock's file
    std::string player;  // what stands there now
    std::string best;    // put on top of that position's pool ("" for none)
    const char* flag;    // the pick's flag
  };
  const Case cases[] = {
      // All under 25: the last row, a training-line forward, is released.
      {"release of a Y", 10, "A5 Team LF,LF,75,75,75,75,75,20,Y", "", "Y"},
      {"release of an N", 4, "Slow,CF,60,60,60,60,60,26,N", "Vet CF,CF,99,99,99,99,99,29,Y", "N"},
      {"retirement of an N", 0, "Old,GO,75,75,75,75,75,36,N", "Vet GO,GO,99,99,99,99,99,29,Y", "N"},
  };
  ScriptedRandom random;
  random.fallback = 1;  // every draw 1: the prospects all alike, the old goalie retiring
  franchise.TeamName.setCaption("Nobody");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.departure);
    WriteLeagues();
    std::vector<std::string> roster = Roster("A5 Team", 75);
    roster[c.row] = c.player;
    WriteRoster("A5 Team", roster);
    draft.FillPools();
    if (!c.best.empty()) draft.AddDraftee(c.best);
    draft.RunDraft();
    const auto after = TeamFile("Rank A", "A5 Team");
    ASSERT_EQ(after.size(), 11u);
    const std::string position = league::GetPlayerField(c.player, Field::Position);
    EXPECT_EQ(league::GetPlayerField(after.back(), Field::Position), position);
    if (!c.best.empty()) {
      EXPECT_EQ(league::GetPlayerField(after.back(), Field::Name), "Vet " + position);
    }
    EXPECT_EQ(league::GetPlayerField(after.back(), Field::Training), c.flag);
  }
}

TEST_F(DraftTest, TheUsersTurnReleasesThenPicksFromThatPositionOnly) {
  draft.FillPools();
  franchise.TeamName.setCaption("A5 Team");  // the first team on the clock
  int doubleClicksIgnored = 0;
  When([this] { return release.visible(); },
       [&] {
         for (auto& pool : draft.pools()) EXPECT_FALSE(pool.lines.enabled());
         host.answers.push_back(ui::Answer::No);
         release.List1.setSelected(4);  // the lead line's centre
         release.List1_DblClick();
         EXPECT_TRUE(release.visible());
         EXPECT_EQ(draft.tempList.size(), 11u);
         host.answers.push_back(ui::Answer::Yes);
         release.List1_DblClick();
         EXPECT_FALSE(release.visible());
         EXPECT_EQ(draft.tempList.size(), 10u);
         for (auto& pool : draft.pools()) EXPECT_EQ(pool.lines.enabled(), pool.position == "CF");
         EXPECT_EQ(draft.Events.item(0), "A5 Team lost (CF) A5 Team CF. Overall: 75");
       });
  When([this] { return draft.WaitingForPick() && !draft.tempPer.empty(); },
       [&] {
         host.answers.push_back(ui::Answer::Yes);
         draft.List5.setSelected(2);
         draft.List5_DblClick();
         EXPECT_FALSE(draft.WaitingForPick());
         EXPECT_TRUE(draft.Events.item(0).starts_with("A5 Team has added "));
       });
  // Later teams' turns: a double-click on a pool changes nothing.
  When([this] { return draft.CurTeam.caption() == "A4 Team"; },
       [&] {
         draft.List1.setSelected(0);
         const size_t before = draft.List1Records.size();
         draft.List1_DblClick();
         doubleClicksIgnored += draft.List1Records.size() == before;
       });
  draft.RunDraft();
  const auto roster = TeamFile("Rank A", "A5 Team");
  ASSERT_EQ(roster.size(), 11u);
  EXPECT_EQ(league::GetPlayerField(roster.back(), Field::Position), "CF");
  EXPECT_EQ(league::GetPlayerField(roster.back(), Field::Training), "N");  // a prospect's flag
  EXPECT_EQ(doubleClicksIgnored, 1);
  // The released centre went back into the pool after the turn; a later team
  // may have taken him.
  bool seen = false;
  for (const std::string& line : draft.Events.items()) seen |= line.find("A5 Team CF") != line.npos;
  EXPECT_TRUE(seen);
}

// A retirement in the user's team takes the place of the release: the pick
// comes from the retiree's pool alone.
TEST_F(DraftTest, AUsersRetireeIsReplacedFromHisOwnPoolWithoutARelease) {
  std::vector<std::string> roster = Roster("A5 Team", 75);
  roster[0] = "Old GO,GO,75,75,75,75,75,35,N";   // stays at a draw of 9
  roster[1] = "Vet RD,RD,75,75,75,75,75,31,N";   // retires at a draw of 3
  roster[3] = "Gone RF,RF,75,75,75,75,75,40,N";  // would retire, but the scan has ended
  WriteRoster("A5 Team", roster);
  franchise.TeamName.setCaption("A5 Team");  // the first team on the clock
  draft.FillPools();
  const std::string prospect = "New RD,RD,99,99,99,99,99,19,N";
  draft.AddDraftee(prospect);   // the top of the RD pool
  ScriptedRandom random{9, 3};  // no other player in the draft is old enough to draw
  bool picked = false;
  When([this] { return draft.WaitingForPick() && draft.Events.count() > 0; },
       [&] {
         EXPECT_FALSE(release.visible());
         // One box says why only one pool is live.
         ASSERT_EQ(host.boxes.size(), 1u);
         EXPECT_EQ(host.boxes[0].text, "Vet RD has retired. Pick a new RD from the pool.");
         EXPECT_EQ(host.boxes[0].icon, ui::Icon::Information);
         EXPECT_EQ(host.boxes[0].buttons, ui::Buttons::Ok);
         for (auto& pool : draft.pools()) EXPECT_EQ(pool.lines.enabled(), pool.position == "RD");
         EXPECT_EQ(
             draft.Events.items(),
             std::vector<std::string>{"(RD) Vet RD has retired from A5 Team at 31 years old"});
         draft.List1.setSelected(0);
         draft.List1.dblClick();  // a closed pool asks nothing
         Pick(draft.List3, 0);
         EXPECT_FALSE(draft.WaitingForPick());
         for (auto& pool : draft.pools()) EXPECT_TRUE(pool.lines.enabled()) << pool.position;
         EXPECT_EQ(
             draft.Events.items(),
             (std::vector<std::string>{"A5 Team has added New RD to the team. Overall: 99",
                                       "(RD) Vet RD has retired from A5 Team at 31 years old"}));
         picked = true;
       });
  draft.RunDraft();
  EXPECT_TRUE(picked);
  EXPECT_EQ(random.bounds, (std::vector<int>{10, 10}));
  EXPECT_FALSE(release.visible());
  EXPECT_EQ(host.boxTexts(),
            (std::vector<std::string>{"Vet RD has retired. Pick a new RD from the pool.",
                                      "Add this player to your squad?\nNew RD 99/19"}));
  roster.erase(roster.begin() + 1);
  roster.push_back(prospect);
  EXPECT_EQ(TeamFile("Rank A", "A5 Team"), roster);
  // The retiree leaves the game: no pool takes him back.
  for (const std::string& record : draft.List3Records)
    EXPECT_FALSE(record.starts_with("Vet RD,")) << record;
}

TEST_F(DraftTest, TheUsersTeamGivesUpOnePlayerAtMost) {
  draft.FillPools();
  franchise.TeamName.setCaption("A5 Team");
  QueueUsersTurn({4, 5});  // a second double-click after the release is dropped
  draft.RunDraft();
  EXPECT_EQ(HistoryLines("A5 Team lost ("), 1);
  EXPECT_EQ(HistoryLines("A5 Team lost (CF) A5 Team CF."), 1);
  EXPECT_EQ(TeamFile("Rank A", "A5 Team").size(), 11u);
}

TEST_F(DraftTest, AConfirmationAnsweredAfterTheUsersTurnEndedChangesNothing) {
  // While the first box is open, a double-click queued behind it confirms a
  // release and a pick, which end the turn; then the first box says Yes.
  for (const bool onRelease : {false, true}) {
    SCOPED_TRACE(onRelease ? "release box" : "pick box");
    WriteLeagues();
    draft.FillPools();
    franchise.TeamName.setCaption("A5 Team");
    bool nested = false;
    host.onBox = [&](const std::string& text) {
      if (nested || !text.starts_with(onRelease ? "You sure" : "Add this")) return;
      nested = true;
      if (onRelease) Release(5);  // the lead-line left forward
      Pick(onRelease ? draft.List4 : draft.List5, 1);
      host.answers.push_back(ui::Answer::Yes);  // the first box's answer
    };
    if (onRelease) {
      When([this] { return release.visible(); },
           [this] {
             release.List1.setSelected(4);
             release.List1_DblClick();
           });
    } else {
      When([this] { return release.visible(); }, [this] { Release(4); });
      When([this] { return draft.WaitingForPick() && !draft.tempPer.empty(); },
           [this] {
             draft.List5.setSelected(0);
             draft.List5_DblClick();
           });
    }
    draft.RunDraft();
    host.onBox = nullptr;
    EXPECT_TRUE(nested);
    EXPECT_EQ(HistoryLines("A5 Team lost ("), 1);
    EXPECT_EQ(HistoryLines("A5 Team has added "), 1);
    EXPECT_EQ(TeamFile("Rank A", "A5 Team").size(), 11u);
  }
}

TEST_F(DraftTest, AnEmptyPoolNeverLeavesTheDraftWaiting) {
  draft.FillPools();
  for (auto& pool : draft.pools())
    if (pool.position == "CF" || pool.position == "LF") {
      pool.records.clear();
      pool.lines.clear();
    }
  franchise.TeamName.setCaption("A5 Team");
  When([this] { return release.visible(); },
       [this] {
         host.answers.push_back(ui::Answer::Yes);
         release.List1.setSelected(4);  // a centre, with no centre left to pick
         release.List1_DblClick();
       });
  draft.RunDraft();
  EXPECT_EQ(TeamFile("Rank A", "A5 Team").size(), 10u);
  EXPECT_NE(
      std::find(host.boxTexts().begin(), host.boxTexts().end(),
                "No player is left in the CF pool, so your team makes no pick in this draft."),
      host.boxTexts().end());
  // Computer teams that needed a forward say so in the history.
  bool said = false;
  for (const std::string& line : draft.Events.items())
    said |=
        line.ends_with("found no LF left to add.") || line.ends_with("found no CF left to add.");
  EXPECT_TRUE(said);
}

// With nothing to pick, the retirement's word would send the user to a
// closed pool: only the word that no pick comes is shown.
TEST_F(DraftTest, AUsersRetireeFromAnEmptyPoolLeavesNoPickToWaitFor) {
  std::vector<std::string> roster = Roster("A5 Team", 75);
  roster[1] = "Vet RD,RD,75,75,75,75,75,31,N";  // retires at a draw of 3
  WriteRoster("A5 Team", roster);
  franchise.TeamName.setCaption("A5 Team");
  draft.FillPools();
  draft.List3Records.clear();
  draft.List3.clear();
  ScriptedRandom random{3};
  draft.RunDraft();
  EXPECT_EQ(host.boxTexts(),
            std::vector<std::string>{
                "No player is left in the RD pool, so your team makes no pick in this draft."});
  EXPECT_TRUE(draft.Command1.enabled());
  EXPECT_EQ(TeamFile("Rank A", "A5 Team").size(), 10u);
}

TEST_F(DraftTest, AUserWithNoPlayersIsToldAndTheDraftGoesOn) {
  draft.FillPools();
  franchise.TeamName.setCaption("A5 Team");
  GameFolder::Write(folder.league("Rank A") / "A5 Team", "");
  draft.RunDraft();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{
                                 "Your team has no players, so it makes no pick in this draft."});
  EXPECT_TRUE(draft.Command1.enabled());
}

TEST_F(DraftTest, DraftOnTheResultsScreenRunsTheWholeDraftOnce) {
  franchise.TeamName.setCaption("Nobody");
  draft::FResults& results = screens.results();
  results.Show();
  int nested = 0;
  host.Queue([&] {
    ++nested;
    results.Command1.click();  // a second "Draft" meanwhile is dropped
  });
  results.Command1.click();
  EXPECT_EQ(nested, 1);
  EXPECT_FALSE(results.visible());
  EXPECT_TRUE(draft.visible());
  EXPECT_EQ(draft.Events.count(), 72);
  EXPECT_TRUE(draft.Command1.enabled());
  EXPECT_TRUE(results.Command1.enabled());
}

TEST_F(DraftTest, AnUnreadableTeamFileTakesNoTurn) {
  draft.FillPools();
  franchise.TeamName.setCaption("Nobody");
  std::filesystem::remove(folder.league("Rank B") / "B3 Team");
  draft.RunDraft();
  EXPECT_FALSE(std::filesystem::exists(folder.league("Rank B") / "B3 Team"));
  for (const std::string& line : draft.Events.items())
    EXPECT_FALSE(line.starts_with("B3 Team")) << line;
}

// "Load" tells the player so of a team file that holds no player.
TEST_F(DraftTest, ATeamWithNoPlayerIsGivenALeadLine) {
  draft.FillPools();
  franchise.TeamName.setCaption("Nobody");
  GameFolder::Write(folder.league("Rank B") / "B3 Team", "");
  EXPECT_FALSE(draft.RunDraft());
  const std::vector<std::string> roster = TeamFile("Rank B", "B3 Team");
  std::multiset<std::string> positions;
  for (const std::string& record : roster) {
    positions.insert(league::GetPlayerField(record, Field::Position));
    EXPECT_EQ(league::GetPlayerField(record, Field::Training), "N") << record;
  }
  EXPECT_EQ(positions, (std::multiset<std::string>{"CF", "GO", "LD", "LF", "RD", "RF"}));
}

TEST_F(DraftTest, NewSeasonStartsAtWeekOneSaved) {
  franchise.MyRank.setCaption("Rank F");
  franchise.NextWeek.setCaption("Week 1");
  franchise.StatRankF.setItems({"(9-1-0) F0 Team"});
  // Promoted: the user's team and the last of "Rank E" swapped leagues.
  std::filesystem::rename(folder.league("Rank F") / "F0 Team", folder.league("Rank E") / "F0 Team");
  std::filesystem::rename(folder.league("Rank E") / "E0 Team", folder.league("Rank F") / "E0 Team");
  draft.Show();
  draft.Command1.setEnabled(true);
  draft.Command1.click();
  EXPECT_FALSE(draft.visible());
  EXPECT_TRUE(franchise.visible());
  EXPECT_EQ(franchise.NextWeek.caption(), "Week 1");
  EXPECT_EQ(franchise.MyRank.caption(), "Rank E");
  EXPECT_EQ(franchise.StatRankE.count(), 6);
  for (const std::string& row : franchise.StatRankE.items())
    EXPECT_TRUE(row.starts_with("(0-0-0) "));
  EXPECT_EQ(franchise.MainList.size(), 6u);
  EXPECT_EQ(franchise.TrainList.size(), 5u);
  EXPECT_EQ(franchise.OppTeam.caption(), "E5 Team");  // week 1: the fifth meets the sixth
  const store::Folders folders(folder.path());
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 1");
  EXPECT_EQ(store::ReadSetting(folders, "Rank"), "Rank E");
  EXPECT_EQ(FileSavedBoxes(), 1);
}

}  // namespace
}  // namespace test
