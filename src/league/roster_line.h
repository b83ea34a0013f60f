#pragma once
// How a roster list shows a player.
#include <string>

namespace league {

// "CF - John Johnson (85/22)": position, name, Overall and Age.
std::string RosterLine(const std::string& record);

}  // namespace league
