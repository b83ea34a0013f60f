#include <benchmark/benchmark.h>

#include "qt/qt_host.h"
#include "qt_application.h"

namespace {

// Target: one million calls with nothing pending under 50 ms in all, so long
// work may let messages run after every step.
void BM_MillionIdleDoEvents(benchmark::State& state) {
  bench::StartOffscreenApplication();
  qtfront::QtHost host;
  for (auto _ : state) {
    for (int i = 0; i < 1'000'000; ++i) host.DoEvents();
  }
}
BENCHMARK(BM_MillionIdleDoEvents)->Unit(benchmark::kMillisecond);

}  // namespace
