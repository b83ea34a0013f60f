#pragma once
// Which league a team is in: the league whose folder lists its file. A team
// is in one league only, so a new team may not take a name already in use.
#include <string>
#include <string_view>
#include <vector>

#include "store/folders.h"

namespace store {

// The leagues whose folders list a file named `team`, from "Rank A" down:
// one at most, unless the folders were edited by hand.
std::vector<std::string_view> LeaguesHolding(const Folders& folders, const std::string& team);

// The visible entries of a league folder that are no team file: a folder,
// a pipe, a link that leads nowhere. No listing of the league holds them,
// so the league plays without them.
std::vector<std::string> NoTeamFiles(const Folders& folders, std::string_view rank);

// "There is already a team called "<team>" in "<rank>"."
std::string NameTaken(std::string_view team, std::string_view rank);
// The same, asking the player for another name.
std::string NameTakenProblem(std::string_view team, std::string_view rank);

}  // namespace store
