#include <benchmark/benchmark.h>

#include "league/random.h"

// Target: under 50 ns a draw, the clock re-seed included.
static void BM_RandomInt(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(league::RandomInt(30));
}
BENCHMARK(BM_RandomInt);
