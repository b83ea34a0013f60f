#include "draft/departures.h"

#include <cmath>

#include "league/basic_text.h"
#include "league/lines.h"
#include "league/player_record.h"
#include "league/random.h"

namespace draft {
namespace {

int Age(const std::string& record) {
  return static_cast<int>(
      std::floor(league::LeadingNumber(league::GetPlayerField(record, league::Field::Age))));
}

}  // namespace

std::optional<size_t> RetirementScan(ui::Pump& pump, const std::vector<std::string>& roster) {
  const size_t count = roster.size();
  for (size_t i = 0; i < count && i < roster.size(); ++i) {
    const int age = Age(roster[i]);
    const int chance = age >= 35 ? 8 : age >= 31 ? 3 : 0;
    if (chance > 0 && league::RandomInt(10) <= chance) return i;
    pump.DoEvents();
  }
  return std::nullopt;
}

std::optional<size_t> ReleaseRow(ui::Pump& pump, std::vector<std::string>& roster) {
  league::SortByOverall(roster);
  const size_t count = roster.size();
  if (count == 0) return std::nullopt;
  // From the last row up to the eighth: the eighth itself never goes, and a
  // roster too short to reach it loses its last row.
  for (size_t row = count; row-- > 0;) {
    pump.DoEvents();
    if (row == 7 || row >= roster.size()) break;
    if (Age(roster[row]) >= 25) return row;
  }
  return count - 1;
}

}  // namespace draft
