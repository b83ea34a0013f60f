// The game killed at any moment loses no franchise: a child plays seasons
// and drafts and is killed outright, again and again, in the same folder.
// After each kill the franchise loads with nothing left half-done, its
// folders, standings and saved week agree, and it goes on for a step, with
// six teams in every league. The kills begin once the franchise stands: a
// kill in the midst of the first build leaves no franchise to load, only a
// half-built league for "New" to build again.
//
// Beside the kills at random moments, a sweep kills the child just before
// and just after each file rename of a whole cycle, from a saved week 1
// through ten weeks, the season's end, the draft and "New Season": the
// moments where a step's files change on disk.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <deque>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "draft/results_screen.h"
#include "driver.h"
#include "game_folder.h"
#include "league/player_record.h"
#include "league_checks.h"
#include "season_player.h"
#include "seeded_random.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "ui/controls.h"

namespace test {
namespace {

namespace fs = std::filesystem;

bool IsPlayableWeek(const std::string& week) {
  if (week == "Off Season") return true;
  for (int n = 1; n <= 10; ++n)
    if (week == "Week " + std::to_string(n)) return true;
  return false;
}

void ExpectFolderAgrees(const fs::path& program, franchise::Franchise& screen) {
  EXPECT_EQ(LeagueProblems(program), std::vector<std::string>{});
  EXPECT_EQ(StandingsProblems(screen, program), std::vector<std::string>{});
  EXPECT_EQ(GamesPlayedProblems(program), std::vector<std::string>{});
}

// What "Load" shows after a kill, with nothing left half-done on disk; the
// franchise goes on from there for one step, a season's end that the kill
// cut short included, or the draft it owes. `alsoCheck` runs after the load
// and after the step.
void ExpectFranchiseSurvived(const fs::path& program, const std::function<void()>& alsoCheck = {}) {
  const store::Folders folders(program);
  SeededRandom draws;
  ScriptedHost host;
  host.clockStep = 0.25;
  game::Screens screens(host, folders);
  SeasonPlayer player(screens, host);
  player.Load();
  franchise::Franchise& screen = screens.franchise();
  const std::string week = store::ReadSetting(folders, "Week");
  SCOPED_TRACE("loaded at " + week);
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
  EXPECT_EQ(HiddenFiles(program), std::vector<std::string>{});
  if (week == "Draft") {
    // The season ended, its draft owed: the results screen comes back, and
    // the franchise once the draft has run.
    EXPECT_FALSE(screen.visible());
    ASSERT_TRUE(screens.results().visible());
    EXPECT_TRUE(screens.results().Command1.enabled());
    EXPECT_EQ(LeagueProblems(program), std::vector<std::string>{});
    EXPECT_EQ(GamesPlayedProblems(program), std::vector<std::string>{});
    if (alsoCheck) alsoCheck();
    player.Draft();
    player.NewSeason();
    ASSERT_TRUE(screen.visible()) << ::testing::PrintToString(host.boxTexts());
    EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 1");
  } else {
    ASSERT_TRUE(screen.visible()) << ::testing::PrintToString(host.boxTexts());
    EXPECT_TRUE(IsPlayableWeek(week)) << week;
    ExpectFolderAgrees(program, screen);
    if (alsoCheck) alsoCheck();
    ASSERT_TRUE(player.Step());
    if (week == "Off Season") {
      EXPECT_TRUE(screens.results().visible());
    }
  }
  ExpectFolderAgrees(program, screen);
  if (alsoCheck) alsoCheck();
}

TEST(KillAnywhereTest, EveryKillLeavesAFranchiseThatLoadsAndGoesOn) {
  constexpr int kKills = 60;
  constexpr auto kBudget = std::chrono::seconds(60);
  const auto start = std::chrono::steady_clock::now();
  GameFolder folder;
  std::mt19937 moments(20261214);
  int kills = 0, seasonEnds = 0;
  while (kills < kKills && std::chrono::steady_clock::now() - start < kBudget) {
    // Every third kill falls within a season's end, at a pump the driver
    // counts itself; the others come from outside, anywhere within about a
    // season.
    const bool seasonEnd = kills % 3 == 2;
    const long dieAt = seasonEnd ? std::uniform_int_distribution<long>(1, 700)(moments) : 0;
    Driver driver(folder.path(), {std::to_string(moments()), std::to_string(dieAt)});
    const bool running =
        seasonEnd ? driver.Await('S', 0)
                  : driver.Await('R', std::uniform_int_distribution<long>(1, 12000)(moments));
    ASSERT_TRUE(running) << "the driver ended before its kill";
    ASSERT_TRUE(driver.Kill(!seasonEnd));
    ++kills;
    seasonEnds += seasonEnd;
    SCOPED_TRACE("kill " + std::to_string(kills));
    ASSERT_NO_FATAL_FAILURE(ExpectFranchiseSurvived(folder.path()));
    if (HasFailure()) break;
  }
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << kills << " kills survived (" << seasonEnds << " in a season's end) in " << seconds
            << " s, to season " << store::ReadSetting(store::Folders(folder.path()), "Season")
            << "\n";
  EXPECT_GE(kills, 10);
}

// Every player's age by his name; a name two players share tells nobody
// apart and is left out.
std::map<std::string, int> AgesByName(const fs::path& program) {
  const store::Folders folders(program);
  ScriptedHost pump;
  std::map<std::string, int> ages;
  std::set<std::string> shared;
  for (std::string_view rank : league::kRanksAToF)
    for (const std::string& team : ui::ListFiles(folders.league(rank))) {
      std::vector<std::string> roster;
      store::LoadTeam(pump, roster, folders.league(rank) / team);
      for (const std::string& record : roster) {
        const std::string name = league::GetPlayerField(record, league::Field::Name);
        if (!ages.emplace(name, league::PlayerNumber(record, league::Field::Age)).second)
          shared.insert(name);
      }
    }
  for (const std::string& name : shared) ages.erase(name);
  return ages;
}

// The players of a cycle's start who are still in the league are as old as
// then, or all a year older once the saved position lies past week 10: no
// kill ages anybody twice, or some and not others.
void ExpectAgesAgree(const fs::path& program, const std::map<std::string, int>& startAges,
                     const std::string& startSeason) {
  const store::Folders folders(program);
  const std::string season = store::ReadSetting(folders, "Season");
  const bool aged = season != startSeason || store::ReadSetting(folders, "Week") == "Off Season";
  EXPECT_TRUE(season == startSeason || season == std::to_string(std::stoi(startSeason) + 1))
      << "season " << season;
  std::vector<std::string> wrong;
  size_t compared = 0;
  for (const auto& [name, age] : AgesByName(program)) {
    const auto then = startAges.find(name);
    if (then == startAges.end()) continue;
    ++compared;
    if (age != then->second + aged)
      wrong.push_back(name + " is " + std::to_string(age) + ", was " +
                      std::to_string(then->second));
  }
  EXPECT_EQ(wrong, std::vector<std::string>{}) << (aged ? "a year older" : "as old") << " expected";
  EXPECT_GT(compared, startAges.size() / 2) << "too few players compared";
}

// The renames a cycle's driver reported, each by the lower-case letter of
// its step, without its other marks.
std::string Renames(std::string output) {
  std::erase_if(output, [](char mark) { return mark < 'a' || mark > 'z'; });
  return output;
}

// A kill of the sweep: just before or just after the nth rename of the
// cycle, in a copy of the cycle's starting folder.
struct SweepKill {
  long rename = 0;
  bool before = false;
  std::unique_ptr<GameFolder> folder;
  std::unique_ptr<Driver> driver;
};

class KillSweepTest : public ::testing::Test {
 protected:
  // Kills run side by side; the checks run here, one after another, while
  // the next kills are under way.
  static constexpr size_t kSideBySide = 4;
#ifdef __SANITIZE_ADDRESS__
  // Every program runs several times slower under the sanitizers: there the
  // sweep takes every third of its kills, still some in every step.
  static constexpr int kStride = 3;
#else
  static constexpr int kStride = 1;
#endif
  const std::string seed = "20261215";

  // A new franchise at week 1, and who is how old in it.
  void SetUp() override {
    {
      SeededRandom draws(std::stoul(seed));
      ScriptedHost host;
      host.clockStep = 0.25;
      game::Screens screens(host, store::Folders(origin->path()));
      SeasonPlayer(screens, host).StartNew();
    }
    const store::Folders folders(origin->path());
    ASSERT_EQ(store::ReadSetting(folders, "Week"), "Week 1");
    startSeason = store::ReadSetting(folders, "Season");
    startAges = AgesByName(origin->path());
  }

  std::unique_ptr<GameFolder> CopyOfOrigin() const {
    auto folder = std::make_unique<GameFolder>();
    fs::copy(origin->path(), folder->path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    return folder;
  }

  // The renames of the whole cycle, each told by the letter of its step;
  // the franchise the cycle leaves goes on like any a kill leaves.
  std::string CountRenames() const {
    const auto folder = CopyOfOrigin();
    Driver driver(folder->path(), {seed, "0", "count"});
    int status = 0;
    waitpid(driver.pid(), &status, 0);
    driver.Ended(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the cycle did not end";
    SCOPED_TRACE("at the cycle's end");
    const fs::path& program = folder->path();
    ExpectFranchiseSurvived(program, [&] { ExpectAgesAgree(program, startAges, startSeason); });
    return Renames(driver.Output());
  }

  SweepKill Start(long rename, bool before) const {
    SweepKill kill{rename, before, CopyOfOrigin(), nullptr};
    const std::string at = (before ? "before:" : "after:") + std::to_string(rename);
    kill.driver =
        std::make_unique<Driver>(kill.folder->path(), std::vector<std::string>{seed, "0", at});
    return kill;
  }

  // The driver died where it was told to, on the cycle counted, and the
  // franchise it left goes on.
  void Check(SweepKill& kill, int status, const std::string& renames) const {
    SCOPED_TRACE(std::string("killed ") + (kill.before ? "before" : "after") + " rename " +
                 std::to_string(kill.rename) + " of the cycle, in a step '" +
                 renames[kill.rename - 1] + "'");
    EXPECT_TRUE(kill.driver->Ended(status)) << "the driver was not killed";
    EXPECT_EQ(Renames(kill.driver->Output()),
              renames.substr(0, kill.rename - (kill.before ? 1 : 0)));
    const fs::path& program = kill.folder->path();
    ExpectFranchiseSurvived(program, [&] { ExpectAgesAgree(program, startAges, startSeason); });
  }

  std::unique_ptr<GameFolder> origin = std::make_unique<GameFolder>();
  std::string startSeason;
  std::map<std::string, int> startAges;
};

TEST_F(KillSweepTest, AKillBeforeOrAfterAnyRenameOfACycleLeavesAFranchiseThatLoadsAndGoesOn) {
  const auto start = std::chrono::steady_clock::now();
  const std::string renames = CountRenames();
  std::map<char, int> perStep;
  for (char step : renames) ++perStep[step];
  // Weeks, saves, the season's end, the draft and "New Season": each renames.
  ASSERT_EQ(perStep.size(), 5u) << renames;

  std::deque<std::pair<long, bool>> todo;
  for (long at = 0; at < 2 * static_cast<long>(renames.size()); at += kStride)
    todo.emplace_back(at / 2 + 1, at % 2 == 0);
  std::map<pid_t, SweepKill> running;
  int kills = 0;
  while ((!todo.empty() && !HasFailure()) || !running.empty()) {
    for (; running.size() < kSideBySide && !todo.empty() && !HasFailure(); todo.pop_front()) {
      SweepKill kill = Start(todo.front().first, todo.front().second);
      running.emplace(kill.driver->pid(), std::move(kill));
    }
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    ASSERT_GT(ended, 0);
    Check(running.at(ended), status, renames);
    running.erase(ended);
    ++kills;
  }
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "a cycle renames " << renames.size() << " files: " << perStep['w']
            << " in ten weeks, " << perStep['s'] << " in saves, " << perStep['e']
            << " at the season's end, " << perStep['d'] << " in the draft, " << perStep['n']
            << " at \"New Season\"; " << kills << " kills survived in " << seconds << " s\n";
  EXPECT_EQ(kills, (2 * static_cast<int>(renames.size()) + kStride - 1) / kStride);
}

}  // namespace
}  // namespace test
