#pragma once
// The position the screens show, line by line, to compare a run's screens
// with what "Load" reads from the disk.
#include <string>
#include <vector>

#include "game/screens.h"
#include "game_folder.h"

namespace test {

// The franchise's position (what a save writes and a load reads), and the
// results of a season's end whose draft is owed.
std::vector<std::string> Shown(game::Screens& screens);

// What "Load" shows from the folder, in a run of its own.
std::vector<std::string> LoadedShown(const GameFolder& folder);

}  // namespace test
