#pragma once
// What the start and franchise screens need of the rest of the game. The
// screen registry above them implements it, so this layer never names the
// layers beside or above it.
#include "league/season_results.h"
#include "league/team_ratings.h"
#include "store/file_step.h"
#include "store/folders.h"
#include "ui/host.h"

namespace match {
class Game;
class FStartGame;
class GameSimulation;
}  // namespace match

namespace franchise {

class Startup;
class Franchise;
class FPlayer;
class TeamCreator;

class FranchiseLinks {
 public:
  virtual ~FranchiseLinks() = default;

  virtual ui::Host& host() const = 0;
  virtual const store::Folders& folders() const = 0;
  // The team figures of the last rated roster, shared by every screen.
  virtual league::TeamRatings& ratings() = 0;

  virtual Startup& startup() = 0;
  virtual Franchise& franchise() = 0;
  virtual FPlayer& playerCard() = 0;
  virtual TeamCreator& teamCreator() = 0;
  virtual match::Game& game() = 0;
  virtual match::FStartGame& startGame() = 0;
  virtual match::GameSimulation& simulation() = 0;

  // The end of a season shows its results; the draft may start from there
  // only once the season's last step has ended.
  virtual void ShowResults(const league::SeasonResults& results) = 0;
  virtual void AllowDraft() = 0;
  // A season's end the disk refused takes its results back.
  virtual void CloseResults() = 0;
  // A step kept on disk that could not be finished: every screen of the
  // franchise closes, and the start screen says what is owed.
  virtual void StepUnfinished(const std::string& step, const store::Refusal& refusal) = 0;
};

}  // namespace franchise
