// The user's next opponent, found by walking the week's fixtures in the
// order the week cycle plays them.
#include <algorithm>

#include "franchise/fixture_table.h"
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "league/team_ratings.h"
#include "store/folders.h"
#include "store/team_file.h"

namespace franchise {

// A caption that is no week number, such as "Draft", visits no fixture, so tempList is rated as it
// stands; otherwise the last fixture naming the user's team decides the opponent.
void Franchise::GetNextWeek() {
  if (auto week = WeekNumber(NextWeek.caption()))
    ForEachFixture(*week, [this](const std::string& one, const std::string& two, char rank) {
      LoadOpponent(one, two, rank);
    });
  league::TeamRatings& ratings = links_.ratings();
  league::RateTeam(host(), tempList, ratings);
  OppOverall.setCaption(std::to_string(ratings.TeamOverall));
  OppOffense.setCaption(std::to_string(ratings.TeamOffense));
  OppDefense.setCaption(std::to_string(ratings.TeamDefense));
}

// Acts only when the user's team is one of the two sides: tempList is refilled with the other
// side's roster, and a rank outside A to F leaves it empty while still naming the opponent.
void Franchise::LoadOpponent(const std::string& teamOne, const std::string& teamTwo, char rank) {
  auto load = [&](const std::string& opponent) {
    tempList.clear();
    if (rank >= 'A' && rank <= 'F') {
      std::string folder = std::string("Rank ") + rank;
      store::LoadTeam(host(), tempList, links_.folders().league(folder) / opponent);
    }
    OppTeam.setCaption(opponent);
  };
  if (TeamName.caption() == teamOne) load(teamTwo);
  if (TeamName.caption() == teamTwo) load(teamOne);
}

}  // namespace franchise
