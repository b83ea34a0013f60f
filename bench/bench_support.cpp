#include "bench_support.h"

#include <unistd.h>

namespace bench {

void ReportAgainstBareIO(benchmark::State& state, const std::string& job,
                         std::chrono::steady_clock::duration timed,
                         std::chrono::steady_clock::duration bare) {
  auto seconds = [](std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
  };
  const double iterations = static_cast<double>(state.iterations());
  state.counters[job + " ms"] = 1e3 * seconds(timed) / iterations;
  state.counters["bare I/O ms"] = 1e3 * seconds(bare) / iterations;
  state.counters[job + "/bare I/O"] = seconds(timed) / seconds(bare);
}

ScratchFolder::ScratchFolder() {
  path_ = std::filesystem::temp_directory_path() / ("tarvolink-bench-" + std::to_string(getpid()));
  for (const char* rank : {"Rank A", "Rank B", "Rank C", "Rank D", "Rank E", "Rank F"})
    std::filesystem::create_directories(path_ / "Teams" / rank);
  std::filesystem::create_directories(path_ / "Settings");
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
