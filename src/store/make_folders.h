#pragma once
// The game's folders are its own: a program folder that holds nothing but
// the program (copied elsewhere, or a folder the player emptied) gets its
// Settings and league folders at start-up.
#include <filesystem>
#include <optional>
#include <string>

#include "store/folders.h"

namespace store {

// A folder the game could not make, and the system's reason.
struct FolderNotMade {
  std::filesystem::path folder;
  std::string reason;
};

// Makes whichever of Settings, Teams and Teams/Rank A to F is missing;
// gives the first that could not be made (something else at its name, a
// program folder the player may not write).
std::optional<FolderNotMade> MakeFolders(const Folders& folders);

// What the player is told of it.
std::string Describe(const Folders& folders, const FolderNotMade& notMade);

}  // namespace store
