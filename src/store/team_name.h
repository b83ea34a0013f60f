#pragma once
// A team's name ("city nickname") is also its file name in a league folder.
#include <cstddef>
#include <string>
#include <string_view>

#include "store/whole_file.h"

namespace store {

// The most bytes a file name holds on the file systems the game runs on.
inline constexpr size_t kFileNameLimit = 255;

// The longest team name, in bytes, that a file name can hold together with
// the hidden companion files written beside it.
inline constexpr size_t kLongestTeamName = kFileNameLimit - kCompanionNameExtra;

// "" when "city nickname" can safely be a team file name and stand in the
// game's list files; else a message for the user saying what is wrong. Names
// that are empty, longer than kLongestTeamName, hold a path separator, "..",
// a comma or a control character, begin with "." or begin or end with a
// blank are refused; so is a city or nickname that begins or ends with a
// blank.
std::string TeamNameProblem(std::string_view city, std::string_view nickname);
// The same check of a whole team name, as read back from a saved franchise.
std::string TeamNameProblem(std::string_view name);

}  // namespace store
