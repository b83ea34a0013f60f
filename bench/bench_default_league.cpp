#include <benchmark/benchmark.h>

#include <fstream>

#include "bench_support.h"
#include "franchise/startup.h"
#include "game/screens.h"

// The whole default-league build into a scratch folder, files included
// (target: under 50 ms), beside the bare cost of writing 35 team files.
static void BM_BuildDefaultLeague(benchmark::State& state) {
  bench::ScratchFolder folder;
  bench::QuietHost host;
  game::Screens screens(host, store::Folders(folder.path()));
  for (auto _ : state) benchmark::DoNotOptimize(screens.startup().BuildDefaultLeague());
}
BENCHMARK(BM_BuildDefaultLeague)->Unit(benchmark::kMillisecond);

static void BM_Write35TeamFiles(benchmark::State& state) {
  bench::ScratchFolder folder;
  const std::string record = "John Johnson,CF,85,80,90,70,86,22,N\r\n";
  std::string text;
  for (int i = 0; i < 11; ++i) text += record;
  for (auto _ : state)
    for (int i = 0; i < 35; ++i)
      std::ofstream(folder.path() / "Teams" / "Rank A" / ("Team " + std::to_string(i)),
                    std::ios::binary)
          << text;
}
BENCHMARK(BM_Write35TeamFiles)->Unit(benchmark::kMillisecond);
