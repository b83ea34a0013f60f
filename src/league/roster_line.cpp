/*
 * Builds a roster list line from a player record's position, name, Overall and Age fields.
 */
#include "league/roster_line.h"

#include "league/player_record.h"

namespace league {

std::string RosterLine(const std::string& record) {
  return GetPlayerField(record, Field::Position) + " - " + GetPlayerField(record, Field::Name) +
         " (" + GetPlayerField(record, Field::Overall) + "/" + GetPlayerField(record, Field::Age) +
         ")";
}

}  // namespace league
