#pragma once
// Roster orderings and the choice of lead and training lines.
#include <string>
#include <vector>

#include "ui/pump.h"

namespace league {

// Orders a roster or prospect list in place, highest Overall first (an empty
// Overall counts as 0).
void SortByOverall(std::vector<std::string>& roster);

// Re-chooses the lines of a computer team in place: every goalie plays; of
// two players at a skater position the higher Overall plays ("N") and the
// other trains ("Y"), the later row winning a tie. Rows of a pair exchange
// places when one of them is the first row. Lets the screens run after each
// comparison step.
void SetLines(ui::Pump& pump, std::vector<std::string>& roster);

}  // namespace league
