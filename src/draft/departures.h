#pragma once
// Who leaves a team at the draft: a retirement by age and chance, or else a
// release of one of the weakest players.
#include <optional>
#include <string>
#include <vector>

#include "ui/pump.h"

namespace draft {

// The first player, in roster order, who retires: over 30 and up to 34 by 3
// in 10, 35 and over by 8 in 10, one draw each until the first retirement.
std::optional<size_t> RetirementScan(ui::Pump& pump, const std::vector<std::string>& roster);

// Orders the roster by Overall and names the player released: of the rows
// below the eighth, the lowest aged 25 or more, else the last row. None for
// an empty roster.
std::optional<size_t> ReleaseRow(ui::Pump& pump, std::vector<std::string>& roster);

}  // namespace draft
