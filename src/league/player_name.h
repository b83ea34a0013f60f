#pragma once
// Names of generated players.
#include <string>

namespace league {

// A first name and a surname drawn from the name pools (a first name, then a
// surname: one draw each from 1 to count - 1, so the first entry of a pool is
// never drawn), each in title case, joined by one blank: "John Johnson".
std::string DrawPlayerName();

}  // namespace league
