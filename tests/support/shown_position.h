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

// The results screen alone, for a season's end whose draft is owed: the
// franchise screen behind it keeps last season's leagues until "New Season".
std::vector<std::string> ResultsOnScreen(game::Screens& screens);

// What "Load" shows from the folder, in a run of its own: all of it, or what
// `shown` picks.
using ShownPart = std::vector<std::string> (*)(game::Screens& screens);
std::vector<std::string> LoadedShown(const GameFolder& folder, ShownPart shown = Shown);

}  // namespace test
