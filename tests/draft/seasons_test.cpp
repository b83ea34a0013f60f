// Whole seasons back to back, as a player who simulates every week would
// play them: the weeks, the end of the season, the draft with the user's
// release and pick, and "New Season". The league must come out whole after
// every season, however the teams moved and whatever the draft rewrote.
#include <filesystem>
#include <set>

#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "draft/select_draft_screen.h"
#include "franchise_fixture.h"
#include "league/player_record.h"
#include "season_player.h"
#include "store/settings_file.h"

namespace test {
namespace {

using league::Field;

class SeasonsTest : public FranchiseTest {
 protected:
  franchise::Franchise& franchise = screens.franchise();
  draft::FDraft& draft = screens.draftScreen();
  draft::FSelectDraft& release = screens.selectDraft();

  // A fresh default league and a strong generated team for the user, as
  // "New", the panel's hotspot and "Begin" make them: a team that wins its
  // league moves up, so the seasons move the user's file too.
  void SetUp() override {
    host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
    startup.Show();
    startup.HighButton2.click();
    startup.HighButton4.click();
    host.inputs.push_back("88");
    startup.Label12.click();
    ASSERT_EQ(startup.Label8.caption(), "88");
    startup.HighButton6.click();
    ASSERT_TRUE(franchise.visible());
  }

  // Runs `action` once `ready` holds, letting the screens run meanwhile.
  void When(std::function<bool()> ready, std::function<void()> action) {
    host.Queue([this, ready, action] { ready() ? action() : When(ready, action); });
  }

  // The user's turn: release the weakest lead-line player, then pick the
  // best lead-line player of the one pool that opens. Nobody in a fresh
  // league is over 30 within three seasons, so no turn begins with a
  // retirement.
  void QueueUsersTurn() {
    When([this] { return release.visible(); },
         [this] {
           host.answers.push_back(ui::Answer::Yes);
           release.List1.setSelected(WeakestLeadPlayer(release.List2));
           release.List1_DblClick();
         });
    When([this] { return draft.WaitingForPick() && !release.visible() && OpenPools() == 1; },
         [this] {
           auto pools = draft.pools();
           auto pool = std::find_if(pools.begin(), pools.end(),
                                    [](const auto& open) { return open.lines.enabled(); });
           // Another team's release may carry a training flag.
           const auto lead =
               std::find_if(pool->records.begin(), pool->records.end(), [](const auto& record) {
                 return league::GetPlayerField(record, Field::Training) == "N";
               });
           ASSERT_NE(lead, pool->records.end());
           host.answers.push_back(ui::Answer::Yes);
           pool->lines.setSelected(static_cast<int>(lead - pool->records.begin()));
           pool->lines.dblClick();
         });
  }
  int OpenPools() {
    int open = 0;
    for (auto& pool : draft.pools()) open += pool.lines.enabled();
    return open;
  }

  // Ten weeks, every fixture silent, then the end of the season.
  void PlaySeason() {
    franchise.SimMode = true;
    for (int week = 1; week <= 10; ++week) {
      ASSERT_EQ(franchise.NextWeek.caption(), "Week " + std::to_string(week));
      franchise.HighButton1.click();
    }
    ASSERT_EQ(franchise.NextWeek.caption(), "Off Season");
    franchise.HighButton1.click();
    ASSERT_TRUE(screens.results().visible());
    ASSERT_FALSE(franchise.visible());
  }

  // Six leagues of six whole teams, no name twice, the user's team where
  // its league says, and no file half written.
  void ExpectWholeLeague(const std::string& when) {
    SCOPED_TRACE(when);
    std::set<std::string> names;
    for (std::string_view rank : league::kRanksAToF) {
      const auto folderPath = folder.league(std::string(rank));
      int files = 0;
      for (const auto& entry : std::filesystem::directory_iterator(folderPath)) {
        const std::string name = entry.path().filename().string();
        EXPECT_FALSE(name.starts_with(".")) << rank << ": " << name;
        if (name.starts_with(".")) continue;
        ++files;
        names.insert(name);
        EXPECT_EQ(GameFolder::Lines(entry.path()).size(), 11u) << rank << ": " << name;
      }
      EXPECT_EQ(files, 6) << rank;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.settings()))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
    EXPECT_EQ(names.size(), 36u);
    EXPECT_TRUE(std::filesystem::exists(folder.league(franchise.MyRank.caption()) /
                                        franchise.TeamName.caption()))
        << franchise.MyRank.caption();
  }
};

TEST_F(SeasonsTest, ThreeSeasonsWithDraftsKeepTheLeagueWhole) {
  const std::string team = franchise.TeamName.caption();
  const store::Folders folders(folder.path());
  ExpectWholeLeague("the new franchise");
  for (int season = 1; season <= 3; ++season) {
    SCOPED_TRACE("season " + std::to_string(season));
    ASSERT_NO_FATAL_FAILURE(PlaySeason());
    ExpectWholeLeague("after the season");

    QueueUsersTurn();
    screens.results().Command1.click();
    EXPECT_TRUE(host.actions.empty()) << "the user's turn never came";
    EXPECT_TRUE(host.answers.empty());
    EXPECT_TRUE(draft.Command1.enabled());
    const std::vector<std::string> history = draft.Events.items();
    EXPECT_EQ(std::count_if(
                  history.begin(), history.end(),
                  [&](const std::string& line) { return line.starts_with(team + " has added "); }),
              1);
    ExpectWholeLeague("after the draft");

    const int saved = FileSavedBoxes();
    draft.Command1.click();
    EXPECT_TRUE(franchise.visible());
    EXPECT_FALSE(draft.visible());
    EXPECT_EQ(franchise.NextWeek.caption(), "Week 1");
    EXPECT_EQ(FileSavedBoxes(), saved + 1);
    EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 1");
    EXPECT_EQ(store::ReadSetting(folders, "Rank"), franchise.MyRank.caption());
    EXPECT_EQ(store::ReadSetting(folders, "Season"), std::to_string(season));
    EXPECT_EQ(franchise.MainList.size(), 6u);
    EXPECT_EQ(franchise.TrainList.size(), 5u);
    ExpectWholeLeague("after New Season");
  }
  EXPECT_NE(franchise.MyRank.caption(), "Rank F") << "the user's team never moved up";
}

}  // namespace
}  // namespace test
