#pragma once
// The game's folders are its own: a program folder that holds nothing but
// the program (copied elsewhere, or a folder the player emptied) gets its
// Settings and league folders at start-up.
#include <filesystem>
#include <string>
#include <vector>

#include "store/folders.h"

namespace store {

// A folder the game could not make, and the system's reason.
struct FolderNotMade {
  std::filesystem::path folder;
  std::string reason;
};

// Makes whichever of Settings, Teams and Teams/Rank A to F is missing, each
// that can be: one in the way (something else at its name, a program folder
// the player may not write) keeps none of the others from being made. Gives
// those that could not be, in that order.
std::vector<FolderNotMade> MakeFolders(const Folders& folders);

// What the player is told of them, all in one message.
std::string Describe(const Folders& folders, const std::vector<FolderNotMade>& notMade);

}  // namespace store
