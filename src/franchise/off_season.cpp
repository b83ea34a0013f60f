// The end of a season: the first of each league moves up, the last moves
// down, the first of "Rank A" is champion, and the results screen shows it.
#include <algorithm>
#include <cmath>

#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "league/basic_text.h"
#include "league/season_results.h"
#include "league/standings.h"
#include "store/team_move.h"

namespace franchise {
namespace {

// "00" gives "1": the caption's number, rounded down, plus one.
std::string PlusOne(const std::string& caption) {
  const double number = std::clamp(std::floor(league::LeadingNumber(caption)),
                                   double(-league::kNumberLimit), double(league::kNumberLimit));
  return std::to_string(static_cast<int>(number) + 1);
}

// "F0 Team is in the standings of Rank E and Rank F, ...": where the player
// finds the team, and the way on.
std::string NamedTwiceText(const league::SeasonResults& results, const std::string& team) {
  std::vector<std::string> leagues;
  for (size_t fromTop = 0; fromTop < results.standings.size(); ++fromTop)
    if (std::any_of(results.standings[fromTop].begin(), results.standings[fromTop].end(),
                    [&team](const std::string& row) { return league::StandingsName(row) == team; }))
      leagues.emplace_back(league::kRanksAToF[fromTop]);
  return team + " is in the standings of " + league::Listed(leagues) +
         ", and a team can move only once. Once its team file is in one league only, load the "
         "franchise again";
}

}  // namespace

void Franchise::theOffSeason() {
  const league::SeasonResults results = FinalResults();
  // A team moves once at most: one named twice refuses the season's end
  // before anything is staged, and the results never show it twice.
  if (const std::string team = league::NamedTwice(results); !team.empty())
    return step_.Refuse(NamedTwiceText(results, team));
  // From the bottom up: each league's winner changes places with the loser
  // of the league above. A move that cannot be made (a team that cannot be
  // read, a name something else holds) refuses the season's end as a whole:
  // nobody moves, nothing here changes, and the step tells which file and
  // why.
  for (size_t above = league::kRanksAToF.size() - 1; above-- > 0;)
    Exchange(results.winners[above + 1], results.losers[above], above);
  if (step_.refusal()) return;
  for (size_t above = 0; above + 1 < league::kRanksAToF.size(); ++above) {
    if (TeamName.caption() == results.winners[above + 1])
      MyRank.setCaption(std::string(league::kRanksAToF[above]));
    if (TeamName.caption() == results.losers[above])
      MyRank.setCaption(std::string(league::kRanksAToF[above + 1]));
  }
  if (TeamName.caption() == results.champion) {
    ui::Inform(host(), "Congrats! You are the best in all the leagues!");
    Champion.setCaption(PlusOne(Champion.caption()));
  }
  Season.setCaption(PlusOne(Season.caption()));
  NextWeek.setCaption("Draft");
  links_.ShowResults(results);
}

void Franchise::ResumeDraft() {
  links_.ShowResults(FinalResults());
  links_.AllowDraft();
  // As the season's end leaves it: the week that follows the draft.
  NextWeek.setCaption("Week 1");
}

bool Franchise::GoBackToDraft() {
  if (!Restore().damaged) {
    ResumeDraft();
    return true;
  }
  links_.CloseResults();
  links_.startup().Show();
  return false;
}

league::SeasonResults Franchise::FinalResults() {
  std::array<std::vector<std::string>, 6> rows;
  for (size_t fromTop = 0; fromTop < rows.size(); ++fromTop)
    rows[fromTop] = standings(league::kRanksAToF[fromTop]).items();
  return league::ResultsOf(std::move(rows));
}

void Franchise::Exchange(const std::string& up, const std::string& down, size_t above) {
  if (up.empty() || down.empty()) return;
  const std::string_view upper = league::kRanksAToF[above];
  const std::string_view lower = league::kRanksAToF[above + 1];
  const store::Folders& folders = links_.folders();
  if (store::MoveTeamFile(step_, folders, up, lower, upper))
    store::MoveTeamFile(step_, folders, down, upper, lower);
}

}  // namespace franchise
