#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "game/screens.h"
#include "store/folders.h"

namespace {

using Clock = std::chrono::steady_clock;

// Set while a benchmark runs without syncs.
bool syncsSkipped = false;

// Skips every sync of the program while it lives, when `skip` says so.
class SkippedSyncs {
 public:
  explicit SkippedSyncs(bool skip) { syncsSkipped = skip; }
  ~SkippedSyncs() { syncsSkipped = false; }
  SkippedSyncs(const SkippedSyncs&) = delete;
  SkippedSyncs& operator=(const SkippedSyncs&) = delete;
};

// Calls the C library's `name`, unless syncs are skipped.
int Sync(const char* name, int descriptor) {
  using Call = int (*)(int);
  if (syncsSkipped) return 0;
  return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name))(descriptor);
}

// A new franchise over the default league, every fixture silent.
struct Season {
  bench::ScratchFolder folder;
  bench::QuietHost host;
  game::Screens screens{host, store::Folders(folder.path())};
  franchise::Franchise& franchise = screens.franchise();
  // What a week writes: the 36 team files and the position (settings,
  // six standings lists, results).
  std::vector<std::filesystem::path> weekFiles;

  Season() {
    franchise::Startup& startup = screens.startup();
    startup.BuildDefaultLeague();
    startup.HighButton7_Click();  // "Generate"
    startup.HighButton6_Click();  // "Begin": the user's team into "Rank F"
    franchise.SimMode = true;
    for (std::string_view rank : league::kRanksFToA)
      for (const std::string& name : ui::ListFiles(folder.path() / "Teams" / rank))
        weekFiles.push_back(folder.path() / "Teams" / rank / name);
    for (const std::string& name : ui::ListFiles(folder.path() / "Settings"))
      weekFiles.push_back(folder.path() / "Settings" / name);
  }

  // One "Begin"; weeks 1 to 10 over and over, the season never ends.
  void PlayWeek() {
    if (franchise.NextWeek.caption() == "Off Season") franchise.NextWeek.setCaption("Week 1");
    franchise.HighButton1_Click();
  }
};

// Target: a week within 1.3 times the bare I/O of the 44 files it writes,
// synced as a step syncs them. Each iteration times one week step (18
// silent fixtures with their loads and training, the standings, the whole
// week committed as one step with the position, the user's lists), then,
// outside the benchmark's own timing, the bare reads and rewrites, so both
// meet the same disk and caches. Unsynced, every sync is skipped, the
// bare's too: on a disk, the difference is what the syncs cost a week.
void BM_WeekStep(benchmark::State& state, bool synced) {
  Season season;
  const SkippedSyncs skipped(!synced);
  Clock::duration week{}, bare{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    season.PlayWeek();
    const Clock::time_point played = Clock::now();
    state.PauseTiming();
    bench::ReadAndRewrite(season.weekFiles);
    bare += Clock::now() - played;
    week += played - start;
    state.ResumeTiming();
  }
  bench::ReportAgainstBareIO(state, "week", week, bare);
}
BENCHMARK_CAPTURE(BM_WeekStep, synced, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WeekStep, unsynced, false)->Unit(benchmark::kMillisecond);

// The week with draws that cost next to nothing, to set the game's work
// apart from the clock-seeded draws.
void BM_WeekStepWithoutClockDraws(benchmark::State& state) {
  Season season;
  bench::CheapDraws draws;
  for (auto _ : state) season.PlayWeek();
  state.counters["draws/week"] =
      benchmark::Counter(static_cast<double>(draws.count) / state.iterations());
}
BENCHMARK(BM_WeekStepWithoutClockDraws)->Unit(benchmark::kMillisecond);

void BM_BareWeekFileIO(benchmark::State& state) {
  Season season;
  for (auto _ : state) bench::ReadAndRewrite(season.weekFiles);
}
BENCHMARK(BM_BareWeekFileIO)->Unit(benchmark::kMillisecond);

}  // namespace

// The program's syncs, the game's own included, pass here on their way to
// the C library.
extern "C" int fsync(int descriptor) { return Sync("fsync", descriptor); }
extern "C" int fdatasync(int descriptor) { return Sync("fdatasync", descriptor); }
extern "C" int syncfs(int descriptor) noexcept { return Sync("syncfs", descriptor); }
