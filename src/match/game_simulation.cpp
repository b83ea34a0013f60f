#include "match/game_simulation.h"

namespace match {

GameSimulation::GameSimulation(ui::Host& host, MatchLinks& links) : host_(host), links_(links) {}

void GameSimulation::LoadSimTeams(const std::vector<std::string>& rosterOne,
                                  const std::vector<std::string>& rosterTwo) {
  engine_.ClearLineups();
  SimScore1 = 0;
  SimScore2 = 0;
  LoadLineup(rosterOne, 1);
  LoadLineup(rosterTwo, 2);
}

// Indexed rather than iterated: the screens run after each player and the
// roster must not be read through a stale iterator if they touch it.
void GameSimulation::LoadLineup(const std::vector<std::string>& roster, int side) {
  for (size_t i = 0; i < roster.size(); ++i) {
    if (PlaysInMatch(roster[i])) engine_.AddToLineup(side, roster[i]);
    host_.DoEvents();
  }
}

void GameSimulation::SimGame() {
  engine_.FaceOff();
  for (int step = 0; step < kSteps; ++step) {
    engine_.GameTick();
    host_.DoEvents();
  }
  links_.SetFranchiseScores(SimScore1, SimScore2);
}

void GameSimulation::AddGoal(int possession) { (possession == 1 ? SimScore1 : SimScore2) += 1; }

}  // namespace match
