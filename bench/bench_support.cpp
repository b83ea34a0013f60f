#include "bench_support.h"

#include <unistd.h>

namespace bench {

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
