#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_support.h"
#include "draft/results_screen.h"
#include "franchise/startup.h"
#include "franchise/team_creator.h"
#include "game/screens.h"
#include "store/folders.h"
#include "store/team_file.h"
#include "ui/controls.h"

namespace {

using Clock = std::chrono::steady_clock;

// The default league and one generated team more: 36 team files. Nobody is
// the user's team, so the draft never waits for a pick. A first draft lays
// down the next season's position, which every draft writes with the teams.
struct League {
  bench::ScratchFolder folder;
  bench::QuietHost host;  // its pauses end at once
  game::Screens screens{host, store::Folders(folder.path())};
  std::vector<std::filesystem::path> files;

  League() {
    screens.startup().BuildDefaultLeague();
    franchise::TeamCreator& creator = screens.teamCreator();
    creator.GenTeam();
    store::SaveList(host, creator.roster(), folder.path() / "Teams" / "Rank F" / "Extra Team");
    screens.results().Command1.click();
    for (std::string_view rank : league::kRanksAToF) {
      const auto league = folder.path() / "Teams" / rank;
      for (const std::string& name : ui::ListFiles(league)) files.push_back(league / name);
    }
    const auto settings = folder.path() / "Settings";
    for (const std::string& name : ui::ListFiles(settings)) files.push_back(settings / name);
  }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Target: within 1.3 times the bare rewrite of the same files (the teams
// and the position, each read whole, written to a hidden file beside it and
// renamed over it), synced as the draft's step syncs them. One "Draft"
// click: 120 prospects, then 36 turns, each team file read and rewritten
// once, and the position beside them. The bare rewrite runs after every
// draft, so both see the same disk.
void BM_WholeDraft(benchmark::State& state) {
  League league;
  if (league.files.size() != 36 + 8) state.SkipWithError("the league is not whole");
  draft::FResults& results = league.screens.results();
  double draft = 0, bare = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    results.Command1.click();
    const auto drafted = Clock::now();
    bench::ReadAndRewrite(league.files);
    const auto rewritten = Clock::now();
    state.SetIterationTime(Seconds(drafted - start));
    draft += Seconds(drafted - start);
    bare += Seconds(rewritten - drafted);
  }
  state.counters["bare I/O ms"] = benchmark::Counter(bare * 1e3 / state.iterations());
  state.counters["draft/bare"] = benchmark::Counter(draft / bare);
}
BENCHMARK(BM_WholeDraft)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareTeamFileRewrite(benchmark::State& state) {
  League league;
  for (auto _ : state) bench::ReadAndRewrite(league.files);
}
BENCHMARK(BM_BareTeamFileRewrite)->Unit(benchmark::kMillisecond);

}  // namespace
