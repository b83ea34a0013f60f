#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_support.h"
#include "franchise/franchise_screen.h"
#include "game/screens.h"
#include "store/folders.h"
#include "store/whole_file.h"

// A whole season simulated headless: "Sim" to week 11 from week 1, so ten
// weeks of eighteen silent fixtures with their training and file rewrites,
// then the end of the season. Target: within 1.3 times the bare cost of the
// same file reads and atomic rewrites, measured in the same run.
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTeamsPerLeague = 6;

// Answers "Sim" with the season's end.
class SimHost : public bench::QuietHost {
 public:
  std::string InputBox(const std::string&) override { return "11"; }
};

std::string TeamText(const std::string& club) {
  const char* lead[] = {"GO", "LD", "RD", "LF", "CF", "RF"};
  const char* training[] = {"LD", "RD", "LF", "CF", "RF"};
  std::string text;
  for (const char* position : lead)
    text += club + " " + position + "," + position + ",84,84,84,84,84,22,N\r\n";
  for (const char* position : training)
    text += club + " " + position + "," + position + ",76,76,76,76,76,19,Y\r\n";
  return text;
}

std::string TeamName(std::string_view rank, int i) {
  return std::string(1, rank.back()) + std::to_string(i) + " Club";
}

// Six leagues of six clubs, as at the start of a season.
void LayOutLeagues(const store::Folders& folders) {
  for (std::string_view rank : league::kRanksFToA) {
    std::filesystem::remove_all(folders.league(rank));
    std::filesystem::create_directories(folders.league(rank));
    for (int i = 0; i < kTeamsPerLeague; ++i)
      store::WriteWholeFile(folders.league(rank) / TeamName(rank, i), TeamText(TeamName(rank, i)));
  }
}

// What a season does with files, bare: each week every club's file read
// and rewritten after its fixture, the position written (the settings, six
// standings lists and the results), and the user's club and the next
// opponent read; at the end ten clubs moved and the new position written,
// and the user's club and the next opponent read again.
void SeasonFileWork(const store::Folders& folders) {
  const std::filesystem::path user = folders.league("Rank F") / TeamName("Rank F", 0);
  const std::filesystem::path opponent = folders.league("Rank F") / TeamName("Rank F", 1);
  auto read = [](const std::filesystem::path& file) {
    std::string text;
    store::ReadWholeFile(file, text);
    return text;
  };
  auto rewrite = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
    store::WriteWholeFile(to, read(from));
  };
  const std::string list(26 * 36, 'x');
  auto position = [&] {
    rewrite(folders.settings() / "settings.tvl", folders.settings() / "settings.tvl");
    for (int k = 0; k < 7; ++k)
      store::WriteWholeFile(folders.settings() / ("list " + std::to_string(k)), list);
  };
  for (int week = 1; week <= 10; ++week) {
    for (std::string_view rank : league::kRanksFToA)
      for (int i = 0; i < kTeamsPerLeague; ++i) {
        const std::filesystem::path team = folders.league(rank) / TeamName(rank, i);
        rewrite(team, team);
      }
    position();
    benchmark::DoNotOptimize(read(user));
    benchmark::DoNotOptimize(read(opponent));
  }
  for (int k = 0; k < 10; ++k) {
    const std::filesystem::path team = folders.league("Rank A") / TeamName("Rank A", k % 6);
    const std::filesystem::path moved = folders.settings() / ("moved " + std::to_string(k));
    rewrite(team, moved);
    std::filesystem::remove(moved);
  }
  position();
  benchmark::DoNotOptimize(read(user));
  benchmark::DoNotOptimize(read(opponent));
}

// Each iteration times one season from fresh leagues, then, outside the
// benchmark's own timing, the bare file work from the same fresh leagues,
// so both meet the same disk and caches.
void BM_SimulatedSeason(benchmark::State& state) {
  bench::ScratchFolder folder;
  const store::Folders folders(folder.path());
  SimHost host;
  game::Screens screens(host, folders);
  franchise::Franchise& screen = screens.franchise();
  Clock::duration season{}, bare{};
  for (auto _ : state) {
    state.PauseTiming();
    LayOutLeagues(folders);
    screen.TeamName.setCaption(TeamName("Rank F", 0));
    screen.MyRank.setCaption("Rank F");
    screen.GenSchedule();
    screen.ReloadUserRoster();
    state.ResumeTiming();
    const Clock::time_point start = Clock::now();
    screen.Command2_Click();
    const Clock::time_point played = Clock::now();
    state.PauseTiming();
    LayOutLeagues(folders);
    const Clock::time_point bareStart = Clock::now();
    SeasonFileWork(folders);
    bare += Clock::now() - bareStart;
    season += played - start;
    state.ResumeTiming();
  }
  bench::ReportAgainstBareIO(state, "season", season, bare);
}
BENCHMARK(BM_SimulatedSeason)->Unit(benchmark::kMillisecond);

}  // namespace
