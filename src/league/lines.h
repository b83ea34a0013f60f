#pragma once
// Roster orderings, the count of a roster's positions and the choice of lead
// and training lines.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pump.h"

namespace league {

// Orders a roster or prospect list in place, highest Overall first (an empty
// Overall counts as 0).
void SortByOverall(std::vector<std::string>& roster);

// The six position codes: the goalie, the defence and the forwards, each
// pair from left to right.
inline constexpr std::array<std::string_view, 6> kPositions = {"GO", "LD", "RD", "LF", "CF", "RF"};

// How many players of `roster` play each position of kPositions, in that
// order; a code that is none of the six counts nowhere. Lets the screens run
// after each player.
std::array<int, 6> CountPositions(ui::Pump& pump, const std::vector<std::string>& roster);

// Re-chooses the lines of a computer team in place: every goalie plays; of
// two players at a skater position the higher Overall plays ("N") and the
// other trains ("Y"), the later row winning a tie. Rows of a pair exchange
// places when one of them is the first row. Lets the screens run after each
// comparison step.
void SetLines(ui::Pump& pump, std::vector<std::string>& roster);

}  // namespace league
