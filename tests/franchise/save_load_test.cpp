#include <algorithm>

#include "franchise_fixture.h"
#include "league/settings_file.h"

namespace test {
namespace {

class SaveLoadTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();

  // A franchise in progress: the user's team "F3 Team" in "Rank F".
  void SetUp() override {
    WriteLeagues();
    screen.TeamName.setCaption("F3 Team");
    screen.GenSchedule();
    screen.FillRosters(Roster("F3 Team", 73));
    screen.Season.setCaption("2");
    screen.Champion.setCaption("1");
  }
};

TEST_F(SaveLoadTest, SaveWritesKeysTeamFileStandingsAndResults) {
  screen.NextWeek.setCaption("Week 5");
  screen.Alerts.setItems({"newest", "older"});
  // The lead line is saved first, whatever the roster order was.
  auto roster = Roster("F3 Team", 73);
  std::reverse(roster.begin(), roster.end());
  screen.FillRosters(roster);
  screen.SaveGame();

  league::Folders folders(folder.path());
  EXPECT_EQ(league::ReadSetting(folders, "Team"), "F3 Team");
  EXPECT_EQ(league::ReadSetting(folders, "Rank"), "Rank F");
  EXPECT_EQ(league::ReadSetting(folders, "Week"), "Week 5");
  EXPECT_EQ(league::ReadSetting(folders, "Season"), "2");
  EXPECT_EQ(league::ReadSetting(folders, "Champion"), "1");
  std::vector<std::string> expected = screen.MainList;
  expected.insert(expected.end(), screen.TrainList.begin(), screen.TrainList.end());
  EXPECT_EQ(TeamFile("Rank F", "F3 Team"), expected);
  EXPECT_EQ(screen.tempList, expected);
  for (char letter = 'A'; letter <= 'F'; ++letter)
    EXPECT_EQ(GameFolder::Lines(folder.settings() / ("StatRank" + std::string(1, letter) + ".tvl")),
              screen.standings(std::string("Rank ") + letter).items());
  EXPECT_EQ(GameFolder::Lines(folder.settings() / "Alerts.tvl"),
            (std::vector<std::string>{"newest", "older"}));
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"File saved!"});
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Information);
}

TEST_F(SaveLoadTest, TheLinesAsTheyStoodAreSaved) {
  const std::vector<std::string> lead = screen.MainList;
  // A lineup change while the save runs does not reach the file half-way.
  host.Queue([&] { screen.MainList[5] = "Somebody Else,LF,99,99,99,99,99,20,N"; });
  screen.SaveGame();
  auto file = TeamFile("Rank F", "F3 Team");
  EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 6), lead);
}

TEST_F(SaveLoadTest, ASecondSaveInTheMidstOfOneDoesNotStart) {
  host.Queue([&] { screen.HighButton3.click(); });
  screen.HighButton3.click();
  EXPECT_EQ(FileSavedBoxes(), 1);
  EXPECT_EQ(TeamFile("Rank F", "F3 Team").size(), 11u);
}

TEST_F(SaveLoadTest, AFailedWriteIsReportedNotCalledSaved) {
  std::filesystem::remove_all(folder.settings());
  screen.SaveGame();
  EXPECT_EQ(FileSavedBoxes(), 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
}

TEST_F(SaveLoadTest, SaveCloseAndLoadGiveBackTheSameFranchise) {
  screen.NextWeek.setCaption("Week 5");
  screen.StatRankF.setItems({"(3-1-0) F3 Team", "(2-2-0) F0 Team", "(0-3-1) F1 Team"});
  screen.Alerts.setItems({"line 2", "line 1"});
  screen.SaveGame();
  screen.Show();
  screen.HighButton2.click();

  // The screen is scrambled after the close; "Load" must replace everything.
  screen.Alerts.add("stray");
  screen.MainRoster.add("stray");
  startup.HighButton2.click();
  startup.HighButton5.click();

  EXPECT_TRUE(screen.visible());
  EXPECT_FALSE(startup.visible());
  EXPECT_FALSE(startup.HighButton5.visible());
  EXPECT_EQ(screen.NextWeek.caption(), "Week 5");
  EXPECT_EQ(screen.Season.caption(), "2");
  EXPECT_EQ(screen.Champion.caption(), "1");
  EXPECT_EQ(screen.StatRankF.items(),
            (std::vector<std::string>{"(3-1-0) F3 Team", "(2-2-0) F0 Team", "(0-3-1) F1 Team"}));
  EXPECT_EQ(screen.Alerts.items(), (std::vector<std::string>{"line 2", "line 1"}));
  EXPECT_EQ(screen.MainRoster.count(), 6);
  EXPECT_EQ(screen.TrainingRoster.count(), 5);
  EXPECT_EQ(screen.MainList.size(), 6u);
  EXPECT_EQ(screen.MainRoster.item(0), "GO - F3 Team GO (73/20)");
  EXPECT_EQ(screen.Label9.caption(), "73");
  // Week 5 pairs position 3 with position 1.
  EXPECT_EQ(screen.OppTeam.caption(), "F1 Team");
  EXPECT_EQ(screen.OppOverall.caption(), "71");
}

TEST_F(SaveLoadTest, LoadReadsTheRosterFromTheLeagueThatHoldsIt) {
  screen.SaveGame();
  std::filesystem::rename(folder.league("Rank F") / "F3 Team", folder.league("Rank E") / "F3 Team");
  startup.HighButton5.setVisible(true);
  startup.HighButton5.click();
  EXPECT_EQ(screen.MyRank.caption(), "Rank E");
  EXPECT_EQ(screen.MainList.size(), 6u);
  EXPECT_EQ(screen.Label9.caption(), "73");
}

TEST_F(SaveLoadTest, OffSeasonLoadShowsTheUsersOwnFigures) {
  screen.NextWeek.setCaption("Off Season");
  screen.SaveGame();
  screens.franchise().OppTeam.setCaption("");
  startup.HighButton5.setVisible(true);
  startup.HighButton5.click();
  EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
  EXPECT_EQ(screen.OppOverall.caption(), "73");
}

TEST(LoadWithoutSave, RefusesWithAClearMessage) {
  GameFolder folder;
  ScriptedHost host;
  game::Screens screens{host, league::Folders(folder.path())};
  screens.startup().Show();
  screens.startup().HighButton5.setVisible(true);
  screens.startup().HighButton5.click();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
  EXPECT_TRUE(screens.startup().visible());
  EXPECT_FALSE(screens.franchise().visible());
}

}  // namespace
}  // namespace test
