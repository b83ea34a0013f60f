// A player may end the game anywhere between the season's end and "New
// Season": the results and draft screens have no close control. Killed at
// each such moment, the game comes back through "Load" to that season's
// draft, which then runs once; killed after the draft's end, to the new
// season with the drafted rosters. Either way ten teams have moved one
// league each, every roster has lost exactly one of its players to the one
// draft, and the season is counted once.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <map>

#include "draft/results_screen.h"
#include "driver.h"
#include "franchise/saved_files.h"
#include "game_folder.h"
#include "league/ranks.h"
#include "league/standings.h"
#include "league_checks.h"
#include "season_player.h"
#include "seeded_random.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "ui/controls.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// A team as its file stands: its league and its players.
struct Team {
  std::string rank;
  std::vector<std::string> players;
};

std::map<std::string, Team> Teams(const fs::path& program) {
  const store::Folders folders(program);
  ScriptedHost pump;
  std::map<std::string, Team> teams;
  for (std::string_view rank : league::kRanksAToF)
    for (const std::string& name : ui::ListFiles(folders.league(rank))) {
      Team& team = teams[name];
      team.rank = rank;
      store::LoadTeam(pump, team.players, folders.league(rank) / name);
    }
  return teams;
}

class QuitBeforeNewSeasonTest : public testing::TestWithParam<const char*> {
 protected:
  // A franchise saved at the end of its first season's tenth week.
  static void SetUpTestSuite() {
    origin = new GameFolder;
    SeededRandom draws(20261215);
    ScriptedHost host;
    host.clockStep = 0.25;
    game::Screens screens(host, store::Folders(origin->path()));
    SeasonPlayer player(screens, host);
    player.StartNew();
    while (screens.franchise().NextWeek.caption() != "Off Season") ASSERT_TRUE(player.Step());
  }
  static void TearDownTestSuite() {
    delete origin;
    origin = nullptr;
  }

  static GameFolder* origin;
};

GameFolder* QuitBeforeNewSeasonTest::origin = nullptr;

TEST_P(QuitBeforeNewSeasonTest, LoadLeadsToThatSeasonsDraftWhichRunsOnce) {
  const std::string moment = GetParam();
  const store::Folders originFolders(origin->path());
  GameFolder folder;
  fs::copy(origin->path(), folder.path(),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const store::Folders folders(folder.path());
  {
    Driver driver(folder.path(), {"7", "0", "at:" + moment});
    ASSERT_TRUE(driver.Kill(false)) << "the driver was not killed " << moment;
  }

  ScriptedHost host;
  host.clockStep = 0.25;
  SeededRandom draws;
  game::Screens screens(host, folders);
  SeasonPlayer player(screens, host);
  player.Load();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  if (moment == "drafted") {
    EXPECT_FALSE(screens.results().visible());
    EXPECT_TRUE(screens.franchise().visible());
    EXPECT_EQ(screens.franchise().NextWeek.caption(), "Week 1");
  } else {
    // The same results as the season's end showed, from its final standings.
    EXPECT_FALSE(screens.franchise().visible());
    ASSERT_TRUE(screens.results().visible());
    EXPECT_TRUE(screens.results().Command1.enabled());
    const std::vector<std::string> finalA =
        GameFolder::Lines(originFolders.settings() / franchise::StandingsFile("Rank A"));
    const std::vector<std::string> finalF =
        GameFolder::Lines(originFolders.settings() / franchise::StandingsFile("Rank F"));
    EXPECT_EQ(screens.results().Champ.caption(), league::StandingsName(finalA.at(0)));
    EXPECT_EQ(screens.results().List1.items(), finalA);
    EXPECT_EQ(screens.results().List6.items(), finalF);
    EXPECT_EQ(screens.results().Label24.caption(), league::StandingsName(finalF.at(0)));
    player.Draft();
    player.NewSeason();
  }
  EXPECT_EQ(LeagueProblems(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(StandingsProblems(screens.franchise(), folder.path()), std::vector<std::string>{});
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 1");
  EXPECT_EQ(store::ReadSetting(folders, "Season"),
            std::to_string(std::stoi(store::ReadSetting(originFolders, "Season")) + 1));
  // The results of the season before its end are kept.
  EXPECT_EQ(GameFolder::Read(folders.settings() / "Alerts.tvl"),
            GameFolder::Read(originFolders.settings() / "Alerts.tvl"));

  const std::map<std::string, Team> before = Teams(origin->path());
  const std::map<std::string, Team> after = Teams(folder.path());
  ASSERT_EQ(after.size(), before.size());
  int moved = 0;
  for (const auto& [name, team] : after) {
    const Team& then = before.at(name);
    const int leagues = std::abs(team.rank.back() - then.rank.back());
    EXPECT_LE(leagues, 1) << name;
    moved += leagues;
    const auto gone = std::count_if(then.players.begin(), then.players.end(), [&](auto& player) {
      return std::find(team.players.begin(), team.players.end(), player) == team.players.end();
    });
    EXPECT_EQ(gone, 1) << name << " lost " << gone << " players";
  }
  EXPECT_EQ(moved, 10);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitBeforeNewSeasonTest,
                         testing::Values("results", "draft", "release", "released", "picked",
                                         "drafted"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace test
