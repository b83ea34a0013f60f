// A program ended in the midst of the season's end, after some teams have
// moved and before the new season is saved: "Load" must come back to a
// position from which the game finishes the season's end, each team moving
// once, and leaves six teams in every league.
#include "franchise_fixture.h"
#include "league_checks.h"
#include "store/settings_file.h"

namespace test {
namespace {

class InterruptedSeasonEndTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();

  // The user's "A0 Team" has won "Rank A"; every league's "0" team is
  // first and its "5" team last. Saved at week 1, as "New Season" left it.
  void SetUp() override {
    StartFranchise("A0 Team", 80);
    WriteTeam("Rank A", "A0 Team");
    screen.MyRank.setCaption("Rank A");
    screen.SaveGame();
    for (char letter = 'A'; letter <= 'F'; ++letter) {
      std::vector<std::string> rows;
      for (int i = 0; i < 6; ++i)
        rows.push_back("(" + std::to_string(10 - i) + "-" + std::to_string(i) + "-0) " +
                       std::string(1, letter) + std::to_string(i) + " Team");
      screen.standings(std::string("Rank ") + letter).setItems(rows);
    }
    screen.NextWeek.setCaption("Off Season");
    screen.SimMode = true;
  }
};

TEST_F(InterruptedSeasonEndTest, AProgramEndedMidwayComesBackToTheOffSeasonWithNobodyMoved) {
  // Saved at the end of week 10; the champion's word comes in the midst of
  // the season's end, and the program ends there.
  screen.SaveGame();
  host.onBox = [](const std::string& text) {
    if (text.starts_with("Congrats!")) throw ProgramEnded{};
  };
  EXPECT_THROW(screen.HighButton1.click(), ProgramEnded);
  for (char letter = 'A'; letter <= 'F'; ++letter)
    EXPECT_EQ(ui::ListFiles(folder.league(std::string("Rank ") + letter)).front(),
              std::string(1, letter) + "0 Team");

  ScriptedHost again;
  game::Screens reopened(again, store::Folders(folder.path()));
  reopened.startup().HighButton5_Click();
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  franchise::Franchise& loaded = reopened.franchise();
  ASSERT_EQ(loaded.NextWeek.caption(), "Off Season");
  loaded.SimMode = true;
  loaded.HighButton1.click();
  EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::exists(folder.league("Rank B") / "A5 Team"));
  EXPECT_TRUE(std::filesystem::exists(folder.league("Rank A") / "B0 Team"));
  EXPECT_TRUE(std::filesystem::exists(folder.league("Rank E") / "F0 Team"));
  EXPECT_EQ(loaded.Champion.caption(), "1");
  EXPECT_EQ(loaded.Season.caption(), "1");
  EXPECT_EQ(store::ReadSetting(store::Folders(folder.path()), "Week"), "Week 1");
  EXPECT_EQ(StandingsProblems(loaded, folder.path()), std::vector<std::string>{});
}

TEST_F(InterruptedSeasonEndTest, ASaveCutShortAfterTheNewWeekStartsTheLeaguesAfresh) {
  // Ended once the new season's week is saved, before its standings are:
  // the files still hold last season's final rows, of other teams.
  const store::Folders folders(folder.path());
  std::function<void()> endOnceWeekOneSaved = [&] {
    if (store::ReadSetting(folders, "Season") == "1") throw ProgramEnded{};
    host.Queue(endOnceWeekOneSaved);
  };
  host.Queue(endOnceWeekOneSaved);
  EXPECT_THROW(screen.HighButton1.click(), ProgramEnded);
  ASSERT_EQ(store::ReadSetting(folders, "Week"), "Week 1");

  ScriptedHost again;
  game::Screens reopened(again, folders);
  reopened.startup().HighButton5_Click();
  franchise::Franchise& loaded = reopened.franchise();
  EXPECT_EQ(loaded.NextWeek.caption(), "Week 1");
  EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(StandingsProblems(loaded, folder.path()), std::vector<std::string>{});
  for (const std::string& row : loaded.StatRankA.items()) EXPECT_TRUE(row.starts_with("(0-0-0) "));
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_F(InterruptedSeasonEndTest, AnOffSeasonSaveWithAHugeStandingsFileLoadsFreshRows) {
  screen.SaveGame();
  std::string rows;
  for (int i = 0; i < 20000; ++i) rows += "(1-0-0) Nobody " + std::to_string(i) + "\r\n";
  GameFolder::Write(folder.settings() / "StatRankC.tvl", rows);
  ScriptedHost again;
  game::Screens reopened(again, store::Folders(folder.path()));
  reopened.startup().HighButton5_Click();
  franchise::Franchise& loaded = reopened.franchise();
  ASSERT_EQ(loaded.NextWeek.caption(), "Off Season");
  EXPECT_EQ(loaded.StatRankC.count(), 6);
  EXPECT_EQ(loaded.StatRankC.item(0), "(0-0-0) C0 Team");
  EXPECT_EQ(loaded.StatRankD.item(0), "(10-0-0) D0 Team");  // the saved final standings
}

}  // namespace
}  // namespace test
