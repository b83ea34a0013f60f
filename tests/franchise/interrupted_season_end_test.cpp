// A program ended in the midst of the season's end, or after it and before
// the draft: "Load" must come back to a position from which the game
// finishes the season's end and its draft, each team moving once, and
// leaves six teams in every league.
#include "draft/results_screen.h"
#include "franchise_fixture.h"
#include "league_checks.h"
#include "season_player.h"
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
  EXPECT_TRUE(reopened.results().visible());
  EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
  EXPECT_TRUE(std::filesystem::exists(folder.league("Rank B") / "A5 Team"));
  EXPECT_TRUE(std::filesystem::exists(folder.league("Rank A") / "B0 Team"));
  EXPECT_TRUE(std::filesystem::exists(folder.league("Rank E") / "F0 Team"));
  EXPECT_EQ(loaded.Champion.caption(), "1");
  EXPECT_EQ(loaded.Season.caption(), "1");
  EXPECT_EQ(store::ReadSetting(store::Folders(folder.path()), "Week"), "Draft");
}

// Ended on the results screen, or in the midst of the season's end once its
// files stand in part: "Load" comes back to the same results, with "Draft"
// live and the season and title counted once; the draft and "New Season"
// then start the next season with six teams in every league.
class EndedBeforeTheDraftTest : public InterruptedSeasonEndTest,
                                public testing::WithParamInterface<bool> {};

TEST_P(EndedBeforeTheDraftTest, LoadComesBackToTheSameResultsAndTheDraftRunsOnce) {
  const bool inItsCommit = GetParam();
  const store::Folders folders(folder.path());
  screen.SaveGame();
  ScriptedHost first;
  std::vector<std::string> shown;
  {
    game::Screens running(first, folders);
    running.startup().HighButton5_Click();
    running.franchise().SimMode = true;
    std::function<void()> endOnceSeasonCounted = [&] {
      if (store::ReadSetting(folders, "Season") == "1") throw ProgramEnded{};
      first.Queue(endOnceSeasonCounted);
    };
    if (inItsCommit) {
      first.Queue(endOnceSeasonCounted);
      EXPECT_THROW(running.franchise().HighButton1.click(), ProgramEnded);
      ASSERT_FALSE(HiddenFiles(folder.path()).empty()) << "not ended in the midst of its commit";
    } else {
      running.franchise().HighButton1.click();
      shown = ResultsShown(running.results());
    }
  }

  ScriptedHost again;
  again.clockStep = 0.25;
  game::Screens reopened(again, folders);
  SeasonPlayer player(reopened, again);
  player.Load();
  EXPECT_EQ(again.boxTexts(), std::vector<std::string>{});  // no second "Congrats!"
  EXPECT_FALSE(reopened.franchise().visible());
  ASSERT_TRUE(reopened.results().visible());
  EXPECT_TRUE(reopened.results().Command1.enabled());
  EXPECT_EQ(reopened.results().Champ.caption(), "A0 Team");
  EXPECT_EQ(reopened.results().List6.item(0), "(10-0-0) F0 Team");
  if (!inItsCommit) {
    EXPECT_EQ(ResultsShown(reopened.results()), shown);
  }
  player.Draft();
  player.NewSeason();
  franchise::Franchise& loaded = reopened.franchise();
  EXPECT_TRUE(loaded.visible());
  EXPECT_EQ(loaded.NextWeek.caption(), "Week 1");
  EXPECT_EQ(loaded.Season.caption(), "1");
  EXPECT_EQ(loaded.Champion.caption(), "1");
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 1");
  EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(StandingsProblems(loaded, folder.path()), std::vector<std::string>{});
  for (const std::string& row : loaded.StatRankA.items()) EXPECT_TRUE(row.starts_with("(0-0-0) "));
}

INSTANTIATE_TEST_SUITE_P(Moments, EndedBeforeTheDraftTest, testing::Bool(), [](const auto& info) {
  return info.param ? "InTheSeasonsEndsCommit" : "OnTheResultsScreen";
});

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
