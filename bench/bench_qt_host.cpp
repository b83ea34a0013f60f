#include <benchmark/benchmark.h>

#include <QApplication>

#include "qt/qt_host.h"

namespace {

void StartApplication() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_qt_host";
  static char* argv[] = {name, nullptr};
  // Never destroyed: Qt tears down its own globals at exit first.
  if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

// Target: one million calls with nothing pending under 50 ms in all, so long
// work may let messages run after every step.
void BM_MillionIdleDoEvents(benchmark::State& state) {
  StartApplication();
  qtfront::QtHost host;
  for (auto _ : state) {
    for (int i = 0; i < 1'000'000; ++i) host.DoEvents();
  }
}
BENCHMARK(BM_MillionIdleDoEvents)->Unit(benchmark::kMillisecond);

}  // namespace
