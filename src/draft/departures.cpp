#include "draft/departures.h"

#include <cmath>

#include "league/basic_text.h"
#include "league/lines.h"
#include "league/player_record.h"
#include "league/random.h"
#include "league/tuning.h"

namespace draft {
namespace {

int Age(const std::string& record) {
  return static_cast<int>(
      std::floor(league::LeadingNumber(league::GetPlayerField(record, league::Field::Age))));
}

// The chance in league::kRetirementDraw that a player of this age retires.
int RetirementChance(int age) {
  if (age >= league::kOldAge) return league::kOldRetirementChance;
  if (age >= league::kVeteranAge) return league::kVeteranRetirementChance;
  return 0;
}

}  // namespace

std::optional<size_t> RetirementScan(ui::Pump& pump, const std::vector<std::string>& roster) {
  const size_t count = roster.size();
  for (size_t i = 0; i < count && i < roster.size(); ++i) {
    const int chance = RetirementChance(Age(roster[i]));
    if (chance > 0 && league::RandomInt(league::kRetirementDraw) <= chance) return i;
    pump.DoEvents();
  }
  return std::nullopt;
}

std::optional<size_t> ReleaseRow(ui::Pump& pump, std::vector<std::string>& roster) {
  league::SortByOverall(roster);
  const size_t count = roster.size();
  if (count == 0) return std::nullopt;
  // From the last row up to the stop row: the stop row itself never goes,
  // and a roster too short to reach it loses its last row.
  for (size_t row = count; row-- > 0;) {
    pump.DoEvents();
    if (row == league::kReleaseStopRow || row >= roster.size()) break;
    if (Age(roster[row]) >= league::kReleaseAge) return row;
  }
  return count - 1;
}

}  // namespace draft
