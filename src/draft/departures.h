#pragma once
// Who leaves a team at the draft: a retirement by age and chance, or else a
// release of one of the weakest players.
#include <optional>
#include <string>
#include <vector>

#include "ui/pump.h"

namespace draft {

// The first player, in roster order, who retires by the chance of his age,
// one draw each until the first retirement.
std::optional<size_t> RetirementScan(ui::Pump& pump, const std::vector<std::string>& roster);

// Orders the roster by Overall and names the player released: of the rows
// below the stop row, the lowest old enough, else the last row. None for an
// empty roster.
std::optional<size_t> ReleaseRow(ui::Pump& pump, std::vector<std::string>& roster);

}  // namespace draft
