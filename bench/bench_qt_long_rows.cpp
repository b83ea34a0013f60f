#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>
#include <vector>

#include "bench_support.h"
#include "qt/form_window.h"
#include "qt_application.h"
#include "ui/controls.h"

namespace {

// A standings list the size of the franchise screen's.
class ListForm : public ui::Form {
 public:
  explicit ListForm(ui::Host& host) : ui::Form(host, "List", {"List", 4815, 3990}) {}
  ui::ListBox Rows{*this, "Rows", {120, 600, 4575, 2760}, {}};
};

// A list filled and drawn: the window's sync and one paint.
void ShowRows(benchmark::State& state, const std::vector<std::string>& rows) {
  bench::StartOffscreenApplication();
  bench::QuietHost host;
  ListForm form(host);
  qtfront::FormWindow window(form);
  for (auto _ : state) {
    form.Rows.setItems(rows);
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
    form.Rows.clear();
    QApplication::processEvents();
  }
}

// The baseline: six real standings rows.
void BM_ShowSixStandingsRows(benchmark::State& state) {
  std::vector<std::string> rows;
  for (int i = 0; i < 6; ++i) rows.push_back("(3-1-0) Montreal Breeze " + std::to_string(i));
  ShowRows(state, rows);
}
BENCHMARK(BM_ShowSixStandingsRows)->Unit(benchmark::kMillisecond);

// Target: within five times the baseline. One row is the longest line the
// file readers accept (a whole megabyte of a hand-edited file), which took
// seconds to show in full: no file the game reads may freeze its window.
void BM_ShowSixRowsOneAMegabyte(benchmark::State& state) {
  std::vector<std::string> rows(5, "(3-1-0) Montreal Breeze");
  rows.insert(rows.begin() + 2, std::string(1 << 20, 'x'));
  ShowRows(state, rows);
}
BENCHMARK(BM_ShowSixRowsOneAMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace
