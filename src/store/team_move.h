#pragma once
// A team changes league by moving its file between league folders.
#include <string_view>

#include "store/file_step.h"
#include "store/folders.h"

namespace store {

// Stages in `step` the move of the team file `name` from league `from` to
// league `to`: once committed it is in exactly one of them. Nothing moves when the
// name is not a safe team file name (the names come from files a player can
// edit) or the destination already holds that name, as the step will leave
// it; a file that is missing or cannot be read refuses the step.
// Returns whether the team moved.
bool MoveTeamFile(FileStep& step, const Folders& folders, std::string_view name,
                  std::string_view from, std::string_view to);

}  // namespace store
