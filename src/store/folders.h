#pragma once
// The game's folders below the program folder, made at start-up where they
// are missing (store/make_folders.h).
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "league/ranks.h"

namespace store {

class Folders {
 public:
  explicit Folders(std::filesystem::path program) : program_(std::move(program)) {}

  const std::filesystem::path& program() const { return program_; }
  std::filesystem::path teams() const { return program_ / "Teams"; }
  std::filesystem::path league(std::string_view rankName) const { return teams() / rankName; }
  // "Rank A" to "Rank F".
  std::vector<std::filesystem::path> leagues() const {
    std::vector<std::filesystem::path> all;
    for (std::string_view rank : league::kRanksAToF) all.push_back(league(rank));
    return all;
  }
  // Every folder the game keeps: Settings, Teams and the six leagues.
  std::vector<std::filesystem::path> own() const {
    std::vector<std::filesystem::path> all{settings(), teams()};
    for (std::filesystem::path& rank : leagues()) all.push_back(std::move(rank));
    return all;
  }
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
