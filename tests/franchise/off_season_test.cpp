#include <set>

#include "draft/results_screen.h"
#include "franchise_fixture.h"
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
  draft::FResults& results = screens.results();
};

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
    // Back to the first league layout for the next case.
    for (std::string_view rank : league::kRanksFToA)
      for (const std::string& name : ui::ListFiles(folder.league(std::string(rank))))
        std::filesystem::remove(folder.league(std::string(rank)) / name);
    WriteLeagues();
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

TEST_F(OffSeasonTest, MovesLandInTheRightFoldersOnceEvenWhenTheEndRunsAgain) {
  UserAt("Rank F", 2);
  screen.theOffSeason();
  EXPECT_FALSE(screen.step().Commit());
  // The same final standings once more move nobody a second time.
  screen.theOffSeason();
  EXPECT_FALSE(screen.step().Commit());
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

TEST_F(OffSeasonTest, EditedStandingsMoveNothingUnsafeAndLoseNoFile) {
  screen.StatRankE.setItems({"(9-0-0) ../../Settings/settings.tvl", "(8-1-0) E1 Team"});
  // The first of "Rank D" already has a namesake in "Rank C": it stays put.
  GameFolder::Write(folder.league("Rank C") / "D0 Team", "namesake\r\n");
  screen.theOffSeason();
  EXPECT_FALSE(screen.step().Commit());
  EXPECT_TRUE(Folder("Rank E").contains("E0 Team"));
  EXPECT_TRUE(Folder("Rank D").contains("D0 Team"));
  EXPECT_EQ(GameFolder::Read(folder.league("Rank C") / "D0 Team"), "namesake\r\n");
  // A list too short for a sixth row sends nobody down.
  EXPECT_EQ(results.Label11.caption(), "");
  EXPECT_TRUE(Folder("Rank E").contains("E1 Team"));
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
  store::FileStep step(folders, host);
  for (const char* name :
       {"", "..", "Sub/Team", "Sub/../F0 Team", "Sub\\Team", ".hidden Team", "F0 Team/"}) {
    EXPECT_FALSE(store::MoveTeamFile(step, folders, name, "Rank F", "Rank E")) << name;
    EXPECT_TRUE(step.empty()) << name;
  }
  EXPECT_EQ(step.Commit(), std::nullopt);
  EXPECT_EQ(files(), before);
  EXPECT_TRUE(store::MoveTeamFile(step, folders, "F0 Team", "Rank F", "Rank E"));
}

// A league's winner changes places with the loser of the league above only
// when both are teams of their own leagues: damaged standings move nobody
// who is not, and every league ends with its six.
TEST_F(OffSeasonTest, DamagedStandingsNeverLeaveALeagueWithOtherThanSix) {
  struct Case {
    const char* what;
    const char* rank;
    std::vector<std::string> rows;
    std::set<std::string> rankE;  // the league's teams after the end
  };
  const std::vector<std::string> e = screen.StatRankE.items();  // E0 first ... E5 last
  const Case cases[] = {
      {"a stranger first and seven rows: E4 is sixth and goes down; nobody goes up",
       "Rank E",
       {"(9-0-0) Ghost Town Phantoms", e[0], e[1], e[2], e[3], e[4], e[5]},
       {"E0 Team", "E1 Team", "E2 Team", "E3 Team", "E5 Team", "F0 Team"}},
      {"five rows: no loser, so the first of Rank F stays; E0 still goes up",
       "Rank E",
       {e[0], e[1], e[2], e[3], e[4]},
       {"E1 Team", "E2 Team", "E3 Team", "E4 Team", "E5 Team", "D5 Team"}},
      {"the loser above is a stranger: Rank F's first stays too",
       "Rank E",
       {e[0], e[1], e[2], e[3], e[4], "(0-9-0) Ghost Town Phantoms"},
       {"E1 Team", "E2 Team", "E3 Team", "E4 Team", "D5 Team", "E5 Team"}},
  };
  for (const Case& c : cases) {
    WriteLeagues();
    screen.GenSchedule();
    screen.standings(c.rank).setItems(c.rows);
    screen.theOffSeason();
    EXPECT_FALSE(screen.step().Commit());
    EXPECT_EQ(Folder("Rank E"), c.rankE) << c.what;
    for (std::string_view rank : league::kRanksFToA)
      EXPECT_EQ(Folder(std::string(rank)).size(), 6u) << c.what << " " << rank;
    for (std::string_view rank : league::kRanksFToA)
      for (const std::string& name : ui::ListFiles(folder.league(std::string(rank))))
        std::filesystem::remove(folder.league(std::string(rank)) / name);
  }
}

// A winner goes up only when the loser above comes down: a loser whose file
// cannot be moved keeps both teams in their leagues, and every other change
// of places still happens.
// A team that must move and cannot be read refuses the season's end as a
// whole: nobody moves and one box names the file; "Begin" once it can be
// read again ends the season with all ten moves.
TEST_F(OffSeasonTest, AMovingTeamThatCannotBeReadRefusesTheWholeSeasonsEnd) {
  UserAt("Rank F", 2);
  screen.FillRosters(Roster("F2 Team", 70));
  screen.NextWeek.setCaption("Off Season");
  ASSERT_TRUE(screen.SaveGame());
  const std::filesystem::path loser = folder.league("Rank E") / "E5 Team";
  const std::string kept = GameFolder::Read(loser);
  GameFolder::Plant(loser, Unreadable::Oversized);
  const auto before = folder.Contents();
  host.boxes.clear();

  screen.HighButton1_Click();
  EXPECT_EQ(host.boxTexts(),
            std::vector<std::string>{"The season's end was not carried out: Teams/Rank E/E5 Team "
                                     "could not be read (file too large). Nothing has changed."});
  EXPECT_EQ(folder.Contents(), before);
  EXPECT_FALSE(results.visible());
  EXPECT_TRUE(screen.visible());
  EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
  EXPECT_EQ(screen.Season.caption(), "00");

  GameFolder::Write(loser, kept);
  screen.HighButton1_Click();
  int moved = 0;
  for (std::string_view rank : league::kRanksFToA) {
    const std::set<std::string> teams = Folder(std::string(rank));
    EXPECT_EQ(teams.size(), 6u) << rank;
    for (const std::string& team : teams) moved += team.front() != rank.back();
  }
  EXPECT_EQ(moved, 10);
  EXPECT_TRUE(Folder("Rank D").contains("E0 Team"));
  EXPECT_TRUE(Folder("Rank F").contains("E5 Team"));
  EXPECT_TRUE(results.visible());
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
