#pragma once
// A team changes league by moving its file between league folders.
#include <string_view>

#include "store/file_step.h"
#include "store/folders.h"

namespace store {

// Stages in `step` the move of the team file `name` from league `from` to
// league `to`: once committed it is in exactly one of them. A move that
// cannot be made refuses the step, naming the file and why: a name that is
// no safe team file name (the names come from files a player can edit), a
// destination something already holds, as the step will leave it, and a
// file that is missing or cannot be read. Returns whether the move was
// staged.
bool MoveTeamFile(FileStep& step, const Folders& folders, std::string_view name,
                  std::string_view from, std::string_view to);

}  // namespace store
