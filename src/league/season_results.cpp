#include "league/season_results.h"

#include "league/standings.h"
#include "league/tuning.h"

namespace league {

SeasonResults ResultsOf(std::array<std::vector<std::string>, 6> standings) {
  SeasonResults results;
  for (size_t fromTop = 0; fromTop < standings.size(); ++fromTop) {
    const std::vector<std::string>& rows = standings[fromTop];
    results.winners[fromTop] = rows.size() > 0 ? StandingsName(rows[0]) : "";
    // The last row of a full league by its place, whatever follows it.
    constexpr size_t last = kLeagueSize - 1;
    results.losers[fromTop] = rows.size() > last ? StandingsName(rows[last]) : "";
  }
  results.champion = results.winners[0];
  results.standings = std::move(standings);
  return results;
}

}  // namespace league
