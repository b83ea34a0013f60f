// The game killed at any moment loses no franchise: a child plays seasons
// and drafts and is killed outright, again and again, in the same folder.
// After each kill the folders hold whole teams, the saved franchise loads,
// and it goes on from a week the game can continue from, with six teams in
// every league. The kills begin once the franchise stands: a kill in the
// midst of the first build leaves no franchise to load, only a half-built
// league for "New" to build again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <random>
#include <set>

#include "draft/results_screen.h"
#include "game_folder.h"
#include "league/settings_file.h"
#include "league_checks.h"
#include "season_player.h"
#include "seeded_random.h"

namespace test {
namespace {

// The driver running in `folder`, its progress read from a pipe.
class Driver {
 public:
  // `dieAt`: the pump after a season's end begins at which the driver kills
  // itself; 0 for a kill from outside.
  Driver(const std::filesystem::path& folder, unsigned seed, long dieAt) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    pid_ = fork();
    if (pid_ == 0) {
      dup2(ends[1], STDOUT_FILENO);
      close(ends[0]);
      close(ends[1]);
      const std::string seedText = std::to_string(seed), dieText = std::to_string(dieAt);
      execl(SEASON_DRIVER, SEASON_DRIVER, folder.c_str(), seedText.c_str(), dieText.c_str(),
            nullptr);
      _exit(127);
    }
    close(ends[1]);
    out_ = ends[0];
  }
  ~Driver() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(out_);
  }

  // Reads progress until `mark` has come, then `more` bytes beyond it;
  // false when the driver ended first.
  bool Await(char mark, long more) {
    char buffer[4096];
    bool seen = false;
    while (!seen || more > 0) {
      const ssize_t got = read(out_, buffer, seen ? std::min<long>(more, sizeof buffer) : 1);
      if (got <= 0) return false;
      if (seen)
        more -= got;
      else
        seen = buffer[0] == mark;
    }
    return true;
  }

  // Kills the driver at once, or waits for it to kill itself; whether it
  // ended by the kill.
  bool Kill(bool fromOutside) {
    if (fromOutside) kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

bool IsPlayableWeek(const std::string& week) {
  if (week == "Off Season") return true;
  for (int n = 1; n <= 10; ++n)
    if (week == "Week " + std::to_string(n)) return true;
  return false;
}

// What the folder and "Load" show after a kill; the franchise goes on from
// there, finishing a season's end that the kill cut short.
void ExpectFranchiseSurvived(const std::filesystem::path& program) {
  EXPECT_EQ(LeagueProblems(program, false), std::vector<std::string>{});
  const league::Folders folders(program);
  ASSERT_FALSE(league::ReadSetting(folders, "Team").empty()) << "the settings file is unreadable";

  SeededRandom draws;
  ScriptedHost host;
  host.clockStep = 0.25;
  game::Screens screens(host, folders);
  SeasonPlayer player(screens, host);
  player.Load();
  franchise::Franchise& screen = screens.franchise();
  ASSERT_TRUE(screen.visible()) << ::testing::PrintToString(host.boxTexts());
  const std::string week = screen.NextWeek.caption();
  EXPECT_TRUE(IsPlayableWeek(week)) << week;
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
  if (week == "Off Season") {
    ASSERT_TRUE(player.Step());
    EXPECT_TRUE(screens.results().visible());
  }
  EXPECT_EQ(LeagueProblems(program), std::vector<std::string>{}) << "loaded at " << week;
  std::vector<std::string> problems = StandingsProblems(screen, program);
  EXPECT_EQ(problems, std::vector<std::string>{}) << "loaded at " << week;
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
    Driver driver(folder.path(), moments(),
                  seasonEnd ? std::uniform_int_distribution<long>(1, 700)(moments) : 0);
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
            << " s, to season " << league::ReadSetting(league::Folders(folder.path()), "Season")
            << "\n";
  EXPECT_GE(kills, 10);
}

}  // namespace
}  // namespace test
