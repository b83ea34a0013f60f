#pragma once
// A team changes league by moving its file between league folders.
#include <string_view>

#include "league/folders.h"

namespace league {

// Moves the team file `name` from league `from` to league `to` in one step,
// so it is never in both or neither. Nothing moves when the
// name is not a safe team file name (the names come from files a player can
// edit), the file is missing, or the destination already holds that name.
// Returns whether the team moved.
bool MoveTeamFile(const Folders& folders, std::string_view name, std::string_view from,
                  std::string_view to);

}  // namespace league
