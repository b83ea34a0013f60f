#pragma once
// A player who simulates every week, season after season: the start
// screen's "New" or "Load", each step of "Begin", the draft with the user's
// release and pick answered, and "New Season". For long and cut-short runs.
#include <string>
#include <vector>

#include "game/screens.h"
#include "scripted_host.h"

namespace test {

// The row of the weakest lead-line player, or the first row when none is.
int WeakestLeadPlayer(const std::vector<std::string>& records);

class SeasonPlayer {
 public:
  // The host's clock must move (clockStep > 0) for the draft's pauses.
  SeasonPlayer(game::Screens& screens, ScriptedHost& host) : screens_(screens), host_(host) {}

  // "Franchise", "New" (answering "Yes" to starting over), "Generate", "Begin".
  void StartNew();
  // "Franchise", "Load".
  void Load();
  // The lead line made whole, then one silent step of "Begin". Returns
  // whether the week moved on.
  bool Step();
  // "Draft" on the results screen, the user's turn answered; then "New Season".
  void Draft();
  void NewSeason();

 private:
  // One player at each position on the lead line, moving players between
  // the lines as needed.
  void KeepLineupWhole();
  // Answers the user's turn whenever it comes, until the draft ends.
  void AnswerUsersTurn();

  game::Screens& screens_;
  ScriptedHost& host_;
  bool drafting_ = false;
};

}  // namespace test
