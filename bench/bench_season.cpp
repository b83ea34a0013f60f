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
// same file reads and atomic rewrites, synced as the game's steps sync them,
// measured in the same run.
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

// Seven lists the bare work writes with the position, as the game writes
// its standings lists and results.
std::vector<std::filesystem::path> BareLists(const store::Folders& folders) {
  std::vector<std::filesystem::path> lists;
  for (int k = 0; k < 7; ++k) lists.push_back(folders.settings() / ("list " + std::to_string(k)));
  return lists;
}

// The position's files the bare work rewrites: the settings, which the
// game's season leaves, and the lists.
std::vector<std::filesystem::path> PositionFiles(const store::Folders& folders) {
  std::vector<std::filesystem::path> files = BareLists(folders);
  files.insert(files.begin(), folders.settings() / "settings.tvl");
  return files;
}

// Six leagues of six clubs, as at the start of a season, and the lists of
// the bare work.
void LayOutLeagues(const store::Folders& folders) {
  for (std::string_view rank : league::kRanksFToA) {
    std::filesystem::remove_all(folders.league(rank));
    std::filesystem::create_directories(folders.league(rank));
    for (int i = 0; i < kTeamsPerLeague; ++i)
      store::WriteWholeFile(folders.league(rank) / TeamName(rank, i), TeamText(TeamName(rank, i)));
  }
  for (const std::filesystem::path& list : BareLists(folders))
    store::WriteWholeFile(list, std::string(26 * 36, 'x'));
}

// What a season does with files, bare, one step at a time as the game
// does: each week every club's file read and rewritten with the position
// (the settings, six standings lists and the results), and the user's club
// and the next opponent read; at the end ten clubs moved between
// neighbouring leagues with the new position, and the user's club and the
// next opponent read again.
void SeasonFileWork(const store::Folders& folders) {
  const std::filesystem::path user = folders.league("Rank F") / TeamName("Rank F", 0);
  const std::filesystem::path opponent = folders.league("Rank F") / TeamName("Rank F", 1);
  auto read = [](const std::filesystem::path& file) {
    std::string text;
    store::ReadWholeFile(file, text);
    return text;
  };
  std::vector<std::filesystem::path> weekFiles = PositionFiles(folders);
  for (std::string_view rank : league::kRanksFToA)
    for (int i = 0; i < kTeamsPerLeague; ++i)
      weekFiles.push_back(folders.league(rank) / TeamName(rank, i));
  for (int week = 1; week <= 10; ++week) {
    bench::ReadAndRewrite(weekFiles);
    benchmark::DoNotOptimize(read(user));
    benchmark::DoNotOptimize(read(opponent));
  }
  // The last club of each lower league up, the first of the league above
  // down; the user's club and its opponent stay.
  std::vector<std::pair<std::filesystem::path, std::string>> writes;
  for (const std::filesystem::path& file : PositionFiles(folders))
    writes.emplace_back(file, read(file));
  std::vector<std::filesystem::path> removals;
  auto move = [&](std::string_view from, int i, std::string_view to) {
    const std::filesystem::path team = folders.league(from) / TeamName(from, i);
    writes.emplace_back(folders.league(to) / TeamName(from, i), read(team));
    removals.push_back(team);
  };
  for (size_t k = 0; k + 1 < league::kRanksFToA.size(); ++k) {
    move(league::kRanksFToA[k], kTeamsPerLeague - 1, league::kRanksFToA[k + 1]);
    move(league::kRanksFToA[k + 1], 0, league::kRanksFToA[k]);
  }
  bench::BareStep(writes, removals);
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
