#pragma once
// Standings rows: "(wins-losses-ties) Team Name".
#include <string>
#include <string_view>
#include <vector>

namespace league {

// The row with one more "Win", "Lose" or "Tie" (compared exactly); any other
// result gives "". The name may itself hold "-" or ")": all three numbers
// stand before it.
std::string AddResult(std::string_view row, std::string_view result);

// The row of a team that has played no game yet: "(0-0-0) " and its name.
std::string FreshStandingsRow(std::string_view team);

// The team name of a row: the text after its first ") ".
std::string_view StandingsName(std::string_view row);

// Orders the rows in place: more wins first, then fewer losses. Ties and
// names play no part.
void SortStandings(std::vector<std::string>& rows);

}  // namespace league
