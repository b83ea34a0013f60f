#include "league/team_ratings.h"

#include "league/basic_text.h"
#include "league/player_record.h"

namespace league {

// The sums are kept here and written at the end, so a rating run by another
// handler while this one lets the screens run cannot mix into it. Each
// Overall is held to a million and a file to a megabyte, so the sums need
// more than an int but can never overflow 64 bits.
void RateTeam(ui::Pump& pump, const std::vector<std::string>& roster, TeamRatings& ratings) {
  std::int64_t offense = 0;
  std::int64_t defense = 0;
  int forwards = 0;
  int defenders = 0;
  bool stopped = false;
  // The count is taken once, but a handler run meanwhile may shorten the list.
  const size_t count = roster.size();
  for (size_t i = 0; i < count && i < roster.size(); ++i) {
    const std::string& row = roster[i];
    if (row.empty()) {
      stopped = true;
      break;
    }
    const std::string_view position = PlayerFieldView(row, Field::Position);
    if (position == "CF" || position == "RF" || position == "LF") {
      offense += PlayerNumber(row, Field::Overall);
      ++forwards;
    }
    if (position == "LD" || position == "GO" || position == "RD") {
      defense += PlayerNumber(row, Field::Overall);
      ++defenders;
    }
    pump.DoEvents();
  }
  ratings.TeamOffense = offense;
  ratings.TeamDefense = defense;
  if (stopped || offense == 0 || defense == 0) return;
  ratings.TeamOffense = RoundHalfEven(static_cast<double>(offense) / forwards);
  ratings.TeamDefense = RoundHalfEven(static_cast<double>(defense) / defenders);
  ratings.TeamOverall = RoundHalfEven((ratings.TeamDefense + ratings.TeamOffense) / 2.0);
}

}  // namespace league
