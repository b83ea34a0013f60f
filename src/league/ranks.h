#pragma once
// The six leagues, named "Rank A" (the strongest) to "Rank F".
#include <array>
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

}  // namespace league
