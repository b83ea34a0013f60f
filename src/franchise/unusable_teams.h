#pragma once
// What "Load" tells of the teams it cannot use, and what becomes of them.
#include <string>
#include <vector>

#include "franchise/franchise_screen.h"
#include "store/folders.h"

namespace franchise {

// One box's text naming every team file "Load" cannot read whole, every one
// that holds no player and every entry of a league folder that is no team
// file; "" when there is none.
std::string UnusableTeamsText(const store::Folders& folders, const Franchise::UnusableTeams& teams);

}  // namespace franchise
