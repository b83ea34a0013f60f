#pragma once
// The files a saved franchise is made of, shared by saving and loading.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "franchise/franchise_screen.h"
#include "store/folders.h"

namespace franchise {

// A settings key and the caption it keeps.
struct SavedCaption {
  const char* key;
  ui::Label Franchise::*label;
};
inline const std::array<SavedCaption, 5> kSavedCaptions = {{{"Team", &Franchise::TeamName},
                                                            {"Rank", &Franchise::MyRank},
                                                            {"Week", &Franchise::NextWeek},
                                                            {"Season", &Franchise::Season},
                                                            {"Champion", &Franchise::Champion}}};

// The captions the settings file keeps, in the order of kSavedCaptions.
using SavedPosition = std::array<std::string, kSavedCaptions.size()>;

inline SavedPosition PositionShown(const Franchise& franchise) {
  SavedPosition position;
  for (size_t i = 0; i < position.size(); ++i)
    position[i] = (franchise.*kSavedCaptions[i].label).caption();
  return position;
}

inline void ShowPosition(Franchise& franchise, const SavedPosition& position) {
  for (size_t i = 0; i < position.size(); ++i)
    (franchise.*kSavedCaptions[i].label).setCaption(position[i]);
}

// "StatRankF.tvl" for "Rank F", and so on.
inline std::string StandingsFile(std::string_view rank) {
  return "StatRank" + std::string(1, rank.back()) + ".tvl";
}

}  // namespace franchise
