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

// The team name of a row: the text after its first ") ".
std::string_view StandingsName(std::string_view row);

// Whether a row is one the game writes: "(", wins, "-", losses, "-", ties,
// ") " and a name, the numbers in plain decimal digits.
bool IsStandingsRow(std::string_view row);

// A team's row at the start of a season: "(0-0-0) " and its name.
std::string FreshStandingsRow(std::string_view team);

// The rows of a league's `teams` out of rows read back from a file: each
// team's first well-formed row, in the order read, then a fresh row for
// each team left without one. Rows of other teams and anything that is no
// row are dropped. `repaired` tells whether anything was dropped or added.
std::vector<std::string> OwnRows(const std::vector<std::string>& read,
                                 const std::vector<std::string>& teams, bool& repaired);

// Orders the rows in place: more wins first, then fewer losses. Ties and
// names play no part.
void SortStandings(std::vector<std::string>& rows);

}  // namespace league
