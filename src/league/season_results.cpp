#include "league/season_results.h"

#include <set>

#include "league/standings.h"

namespace league {

SeasonResults ResultsOf(std::array<std::vector<std::string>, 6> standings) {
  SeasonResults results;
  for (size_t fromTop = 0; fromTop < standings.size(); ++fromTop) {
    const std::vector<std::string>& rows = standings[fromTop];
    // However many teams a league has: a league short of a team still sends
    // its first up and its last down. A lone team is its league's winner.
    results.winners[fromTop] = rows.empty() ? "" : StandingsName(rows.front());
    results.losers[fromTop] = rows.size() < 2 ? "" : StandingsName(rows.back());
  }
  // A winner goes up only as the loser above comes down: a pair with no
  // team on one side moves nobody, and names nobody either.
  for (size_t above = 0; above + 1 < standings.size(); ++above)
    if (results.winners[above + 1].empty() || results.losers[above].empty())
      results.winners[above + 1] = results.losers[above] = "";
  results.champion = results.winners[0];
  results.standings = std::move(standings);
  return results;
}

std::string NamedTwice(const SeasonResults& results) {
  std::set<std::string> named;
  for (const auto* teams : {&results.winners, &results.losers})
    for (const std::string& team : *teams)
      if (!team.empty() && !named.insert(team).second) return team;
  return "";
}

}  // namespace league
