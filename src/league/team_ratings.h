#pragma once
// The three figures that sum up a roster.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/pump.h"

namespace league {

// Wide enough for the unaveraged sum of any roster a file can hold.
struct TeamRatings {
  std::int64_t TeamOffense = 0, TeamDefense = 0, TeamOverall = 0;
};

// Rates `roster` into `ratings`: Offense the mean Overall of the forwards,
// Defense that of the goalies and defensemen, Overall the mean of the two,
// each rounded half to even. Every row counts, whatever its line. An empty
// row stops the count; then, or when either sum is 0, the two figures keep
// their unaveraged sums and TeamOverall its previous value.
void RateTeam(ui::Pump& pump, const std::vector<std::string>& roster, TeamRatings& ratings);

}  // namespace league
