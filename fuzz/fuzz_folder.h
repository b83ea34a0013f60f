#pragma once
// What every fuzz target shares: a program folder of its own for the
// process, laid out as the build lays it out, and a pump with no screens.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/folders.h"
#include "store/whole_file.h"
#include "ui/pump.h"

namespace fuzz {

class QuietPump : public ui::Pump {
 public:
  void DoEvents() override {}
  void WaitUntil(const std::function<bool()>&) override {}
  double Clock() override { return 0; }
};

// One folder for the process, so parallel fuzzing jobs never share a file;
// removed when the fuzzer ends.
class ScratchFolder {
 public:
  ScratchFolder()
      : folders_(std::filesystem::temp_directory_path() /
                 ("tarvolink-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folders_.league("Rank A"));
    std::filesystem::create_directories(folders_.settings());
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folders_.program(), ignored);
  }
  const store::Folders& folders() const { return folders_; }

 private:
  store::Folders folders_;
};

inline const store::Folders& ProgramFolder() {
  static const ScratchFolder scratch;
  return scratch.folders();
}

inline std::string_view TextOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Puts the fuzzer's bytes at `file`, as a player's editor would.
inline void Plant(const std::filesystem::path& file, std::string_view text) {
  if (!store::WriteWholeFile(file, text)) __builtin_trap();
}

}  // namespace fuzz
