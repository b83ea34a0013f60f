#pragma once
// The game's folders below the program folder. The game never creates one:
// the build lays them out beside the program.
#include <filesystem>
#include <string>
#include <string_view>

#include "league/ranks.h"

namespace store {

class Folders {
 public:
  explicit Folders(std::filesystem::path program) : program_(std::move(program)) {}

  const std::filesystem::path& program() const { return program_; }
  std::filesystem::path teams() const { return program_ / "Teams"; }
  std::filesystem::path league(std::string_view rankName) const { return teams() / rankName; }
  std::filesystem::path settings() const { return program_ / "Settings"; }

 private:
  std::filesystem::path program_;
};

// A file as the player finds it below the program folder:
// "Teams/Rank C/C2 Team".
inline std::string ShownName(const Folders& folders, const std::filesystem::path& file) {
  return file.lexically_relative(folders.program()).generic_string();
}

}  // namespace store
