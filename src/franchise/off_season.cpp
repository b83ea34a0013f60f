// The end of a season: the first of each league moves up, the last moves
// down, the first of "Rank A" is champion, and the results screen shows it.
#include <algorithm>
#include <cmath>

#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "league/basic_text.h"
#include "league/season_results.h"
#include "league/standings.h"
#include "league/team_move.h"

namespace franchise {
namespace {

// "00" gives "1": the caption's number, rounded down, plus one.
std::string PlusOne(const std::string& caption) {
  const double number = std::clamp(std::floor(league::LeadingNumber(caption)),
                                   double(-league::kNumberLimit), double(league::kNumberLimit));
  return std::to_string(static_cast<int>(number) + 1);
}

}  // namespace

void Franchise::theOffSeason() {
  league::SeasonResults results;
  auto move = [&](const std::string& team, std::string_view from, std::string_view to) {
    if (league::MoveTeamFile(links_.folders(), team, from, to) && TeamName.caption() == team)
      MyRank.setCaption(std::string(to));
  };
  // From the bottom up, the winner before the loser: every league reads its
  // final standings, so a team moved in is never moved again.
  const auto& ranks = league::kRanksFToA;
  for (size_t k = 0; k < ranks.size(); ++k) {
    const std::vector<std::string> rows = standings(ranks[k]).items();
    const std::string winner(rows.size() > 0 ? league::StandingsName(rows[0]) : "");
    const std::string loser(rows.size() > 5 ? league::StandingsName(rows[5]) : "");
    const size_t fromTop = ranks.size() - 1 - k;
    if (k + 1 < ranks.size()) {
      move(winner, ranks[k], ranks[k + 1]);
    } else {
      if (TeamName.caption() == winner) {
        ui::Inform(host(), "Congrats! You are the best in all the leagues!");
        Champion.setCaption(PlusOne(Champion.caption()));
      }
      results.champion = winner;
    }
    results.winners[fromTop] = winner;
    if (k > 0) move(loser, ranks[k], ranks[k - 1]);
    results.losers[fromTop] = loser;
    results.standings[fromTop] = rows;
  }
  Season.setCaption(PlusOne(Season.caption()));
  NextWeek.setCaption("Draft");
  links_.ShowResults(results);
}

}  // namespace franchise
