#include "league/team_ratings.h"

#include "league/basic_text.h"
#include "league/player_record.h"

namespace league {

void RateTeam(ui::Host& host, const std::vector<std::string>& roster, TeamRatings& ratings) {
  ratings.TeamOffense = 0;
  ratings.TeamDefense = 0;
  int forwards = 0;
  int defenders = 0;
  // The count is taken once, but a handler run meanwhile may shorten the list.
  const size_t count = roster.size();
  for (size_t i = 0; i < count && i < roster.size(); ++i) {
    const std::string& row = roster[i];
    if (row.empty()) return;
    const std::string position = GetPlayerField(row, "Position");
    if (position == "CF" || position == "RF" || position == "LF") {
      ratings.TeamOffense += LeadingInt(GetPlayerField(row, "Overall"));
      ++forwards;
    }
    if (position == "LD" || position == "GO" || position == "RD") {
      ratings.TeamDefense += LeadingInt(GetPlayerField(row, "Overall"));
      ++defenders;
    }
    host.DoEvents();
  }
  if (ratings.TeamOffense == 0 || ratings.TeamDefense == 0) return;
  ratings.TeamOffense = RoundHalfEven(static_cast<double>(ratings.TeamOffense) / forwards);
  ratings.TeamDefense = RoundHalfEven(static_cast<double>(ratings.TeamDefense) / defenders);
  ratings.TeamOverall = RoundHalfEven((ratings.TeamDefense + ratings.TeamOffense) / 2.0);
}

}  // namespace league
