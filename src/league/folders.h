#pragma once
// The game's folders below the program folder. The game never creates one:
// the build lays them out beside the program.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace league {

// League names from the weakest up, the order in which a week is played.
inline constexpr std::array<std::string_view, 6> kRanksFToA = {"Rank F", "Rank E", "Rank D",
                                                               "Rank C", "Rank B", "Rank A"};
inline constexpr std::array<std::string_view, 6> kRanksAToF = {"Rank A", "Rank B", "Rank C",
                                                               "Rank D", "Rank E", "Rank F"};

// Whether a text names one of the six leagues, exactly.
inline bool IsLeagueName(std::string_view text) {
  for (std::string_view rank : kRanksFToA)
    if (text == rank) return true;
  return false;
}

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

}  // namespace league
