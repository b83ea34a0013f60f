#pragma once
// The one registry of the game's screens: each is created on first use, once,
// and afterwards only hidden and shown. Every screen reaches the others here.
#include <memory>

#include "league/folders.h"
#include "league/team_ratings.h"
#include "match/match_links.h"
#include "ui/host.h"

namespace league {
class TeamCreator;
}
namespace match {
class Game;
class FStartGame;
class GameSimulation;
}  // namespace match

namespace franchise {

class Startup;
class Franchise;

class Screens : public match::MatchLinks {
 public:
  Screens(ui::Host& host, league::Folders folders);
  ~Screens() override;

  ui::Host& host() const { return host_; }
  const league::Folders& folders() const { return folders_; }
  // The team figures of the last rated roster, shared by every screen.
  league::TeamRatings& ratings() { return ratings_; }

  Startup& startup();
  Franchise& franchise();
  league::TeamCreator& teamCreator();
  match::Game& game();
  match::FStartGame& startGame();
  match::GameSimulation& simulation();

  // What the match screens hand back.
  void ShowStartScreen() override;
  void SetFranchiseScores(int team1Score, int team2Score) override;
  std::string FranchiseTeamName() override;
  void SetLooseOrWin(const std::string& text) override;
  void ShowFranchiseScreen() override;

 private:
  ui::Host& host_;
  league::Folders folders_;
  league::TeamRatings ratings_;
  std::unique_ptr<Startup> startup_;
  std::unique_ptr<Franchise> franchise_;
  std::unique_ptr<league::TeamCreator> teamCreator_;
  std::unique_ptr<match::Game> game_;
  std::unique_ptr<match::FStartGame> startGame_;
  std::unique_ptr<match::GameSimulation> simulation_;
};

}  // namespace franchise
