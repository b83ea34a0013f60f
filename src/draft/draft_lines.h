#pragma once
// The lines the draft screen shows: a pool's line for a player, and the
// history's lines for a retirement, a release and a pick.
#include <string>

namespace draft {

// "John Johnson 87/21": name, Overall and Age.
std::string PoolLine(const std::string& record);
// "(CF) John Johnson has retired from Denver Skeletons at 36 years old".
std::string RetirementLine(const std::string& record, const std::string& team);
// "Denver Skeletons lost (CF) John Johnson. Overall: 71".
std::string ReleaseLine(const std::string& record, const std::string& team);
// "Denver Skeletons has added John Johnson to the team. Overall: 87".
std::string PickLine(const std::string& record, const std::string& team);

}  // namespace draft
