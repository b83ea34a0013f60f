// One fixture of the week: the match, watched or silent, then the standings,
// training, the user's result and the results list.
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "league/standings.h"
#include "match/game_screen.h"
#include "match/game_simulation.h"
#include "match/match_links.h"
#include "store/team_file.h"

namespace franchise {

std::string AlertLine(const std::string& teamOne, const std::string& teamTwo, int score1,
                      int score2) {
  const std::string one = std::to_string(score1);
  const std::string two = std::to_string(score2);
  if (score1 > score2) return teamOne + " beat " + teamTwo + " " + one + " to " + two;
  if (score1 < score2) return teamOne + " lost to " + teamTwo + " " + one + " to " + two;
  return teamOne + " tied " + teamTwo + " at " + one;
}

// The names are copies: the match lets the screens run, and the league lists
// must not be read through references meanwhile.
void Franchise::PlayGame(std::string TeamOne, std::string TeamTwo, std::string TheRank) {
  const bool known = TheRank.size() == 1 && TheRank[0] >= 'A' && TheRank[0] <= 'F';
  const std::string rank = "Rank " + TheRank;
  const std::filesystem::path pathOne = links_.folders().league(rank) / TeamOne;
  const std::filesystem::path pathTwo = links_.folders().league(rank) / TeamTwo;
  Team1.clear();
  Team2.clear();
  const bool readOne = LoadRoster(Team1, pathOne);
  const bool readTwo = LoadRoster(Team2, pathTwo);

  const bool usersFixture = TeamName.caption() == TeamOne || TeamName.caption() == TeamTwo;
  if (usersFixture && !SimMode) {
    match::Game& game = links_.game();
    game.IsFranchise = true;
    game.SetupGame(Team1, TeamOne, Team2, TeamTwo);
    for (ui::Label* label : {&OppTeam, &OppOverall, &OppOffense, &OppDefense})
      label->setCaption("");
    host().WaitUntil([&game] { return !game.IsFranchise; });
  } else {
    Team1Score = 0;
    Team2Score = 0;
    match::GameSimulation& simulation = links_.simulation();
    simulation.LoadSimTeams(Team1, Team2);
    simulation.SimGame();
  }

  if (known) {
    SetStandings(standings(rank), TeamOne, TeamTwo);
    // A file that could not be read keeps what it holds: its empty roster
    // must never be written over it.
    if (readOne) TrainThem(Team1, pathOne);
    if (readTwo) TrainThem(Team2, pathTwo);
  }

  if (usersFixture) {
    const bool home = TeamName.caption() == TeamOne;
    LooseOrWin.setCaption(home ? match::ResultText(Team1Score, Team2Score)
                               : match::ResultText(Team2Score, Team1Score));
    Label19.setCaption("vs " + (home ? TeamTwo : TeamOne));
  }
  Alerts.insertTop(AlertLine(TeamOne, TeamTwo, Team1Score, Team2Score));
}

bool Franchise::LoadRoster(std::vector<std::string>& list, const std::filesystem::path& path) {
  std::string text;
  return step_.Read(path, text) == store::FileState::Read &&
         store::TeamFromText(host(), list, text);
}

void Franchise::SetStandings(ui::ListBox& RankingList, const std::string& TeamOne,
                             const std::string& TeamTwo) {
  // One row for each club: the row whose name is the club's, never a row
  // that merely contains it ("York Raiders" in "New York Raiders").
  auto book = [&](const std::string& team, const char* result) {
    for (int i = 0; i < RankingList.count(); ++i) {
      const bool found = league::StandingsName(RankingList.item(i)) == team;
      if (found) RankingList.setItem(i, league::AddResult(RankingList.item(i), result));
      host().DoEvents();
      if (found) return;
    }
  };
  if (Team1Score > Team2Score) {
    book(TeamOne, "Win");
    book(TeamTwo, "Lose");
  } else if (Team1Score < Team2Score) {
    book(TeamTwo, "Win");
    book(TeamOne, "Lose");
  } else {
    book(TeamTwo, "Tie");
    book(TeamOne, "Tie");
  }
}

}  // namespace franchise
