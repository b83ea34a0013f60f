#pragma once
// The match screens hand back to the screens above them (the start screen
// and the franchise screen) through this narrow interface, so the match
// layer never depends on the franchise layer.
#include <string>

namespace match {

// What the match screens need of the screens they hand back to.
class MatchLinks {
 public:
  virtual ~MatchLinks() = default;
  virtual void ShowStartScreen() = 0;
  // The franchise screen's public values Team1Score / Team2Score.
  virtual void SetFranchiseScores(int team1Score, int team2Score) = 0;
  // The caption of the franchise screen's TeamName.
  virtual std::string FranchiseTeamName() = 0;
  // The franchise screen's LooseOrWin caption.
  virtual void SetLooseOrWin(const std::string& text) = 0;
  virtual void ShowFranchiseScreen() = 0;
};

// "You won 3 - 1", "You lost 1 - 3", "You tied at 2": the user's result.
std::string ResultText(int ownGoals, int otherGoals);

}  // namespace match
