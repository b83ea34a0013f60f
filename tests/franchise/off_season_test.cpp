#include <set>

#include "draft/results_screen.h"
#include "franchise_fixture.h"
#include "league/settings_file.h"
#include "league/team_move.h"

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
  // Back to the first league layout, six teams a league, fresh standings.
  void ResetLeagues() {
    for (std::string_view rank : league::kRanksFToA)
      for (const std::string& name : ui::ListFiles(folder.league(std::string(rank))))
        std::filesystem::remove(folder.league(std::string(rank)) / name);
    WriteLeagues();
    screen.GenSchedule();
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

TEST_F(OffSeasonTest, MovesLandInTheRightFoldersOnceEvenWhenTheEndRunsAgain) {
  UserAt("Rank F", 2);
  screen.theOffSeason();
  // As after a program ended before the new position was saved: the same
  // final standings once more move nobody a second time.
  screen.theOffSeason();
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
  EXPECT_TRUE(Folder("Rank D").contains("Rank D X"));
  EXPECT_FALSE(Folder("Rank E").contains("Rank D X"));
}

TEST_F(OffSeasonTest, EditedStandingsMoveNothingUnsafeAndLoseNoFile) {
  screen.StatRankE.setItems({"(9-0-0) ../../Settings/settings.tvl", "(8-1-0) E1 Team"});
  // The first of "Rank D" already has a namesake in "Rank C": it stays put.
  GameFolder::Write(folder.league("Rank C") / "D0 Team", "namesake\r\n");
  screen.theOffSeason();
  EXPECT_TRUE(Folder("Rank E").contains("E0 Team"));
  EXPECT_TRUE(Folder("Rank D").contains("D0 Team"));
  EXPECT_EQ(GameFolder::Read(folder.league("Rank C") / "D0 Team"), "namesake\r\n");
  // A list too short for a sixth row sends nobody down.
  EXPECT_EQ(results.Label11.caption(), "");
  EXPECT_TRUE(Folder("Rank E").contains("E1 Team"));
}

TEST_F(OffSeasonTest, TheSixthRowGoesDownHoweverLongTheList) {
  // A damaged or edited list: the loser is the sixth row by its place, never
  // the last, and a list without a sixth row sends nobody down.
  struct Case {
    int rows;
    const char* loser;
  };
  for (const Case c : {Case{5, ""}, Case{6, "E5 Team"}, Case{7, "E5 Team"}}) {
    SCOPED_TRACE(c.rows);
    ResetLeagues();
    WriteTeam("Rank E", "E6 Team");
    screen.GenSchedule();  // seven rows for "Rank E", in file order
    std::vector<std::string> rows = screen.StatRankE.items();
    rows.resize(c.rows);
    screen.StatRankE.setItems(rows);
    screen.theOffSeason();
    EXPECT_EQ(results.Label12.caption(), "E0 Team");
    EXPECT_TRUE(Folder("Rank D").contains("E0 Team"));
    EXPECT_EQ(results.Label11.caption(), c.loser);
    for (const char* team : {"E4 Team", "E5 Team", "E6 Team"})
      EXPECT_EQ(Folder("Rank F").contains(team), std::string(team) == c.loser) << team;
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
  const league::Folders folders(folder.path());
  for (const char* name :
       {"", "..", "Sub/Team", "Sub/../F0 Team", "Sub\\Team", ".hidden Team", "F0 Team/"}) {
    EXPECT_FALSE(league::MoveTeamFile(folders, name, "Rank F", "Rank E")) << name;
    EXPECT_EQ(files(), before) << name;
  }
  EXPECT_TRUE(league::MoveTeamFile(folders, "F0 Team", "Rank F", "Rank E"));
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
  const league::Folders folders(folder.path());
  EXPECT_EQ(league::ReadSetting(folders, "Rank"), "Rank E");
  EXPECT_EQ(league::ReadSetting(folders, "Week"), "Week 1");
  EXPECT_EQ(league::ReadSetting(folders, "Season"), "1");
  EXPECT_EQ(screen.StatRankE.count(), 6);
  EXPECT_EQ(screen.MainList.size(), 6u);
  EXPECT_EQ(FileSavedBoxes(), 0);
}

}  // namespace
}  // namespace test
