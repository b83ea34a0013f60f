#pragma once
// The silent match: every franchise fixture that is not watched is played
// here with the match engine, without a line of play-by-play. Its engine
// state lasts for the program's run, apart from the match screen's.
#include <string>
#include <vector>

#include "match/match_engine.h"
#include "match/match_links.h"
#include "ui/host.h"

namespace match {

class GameSimulation : private MatchOutput {
 public:
  GameSimulation(ui::Host& host, MatchLinks& links);

  // Takes the lead lines of the home (first) and the visitor roster and
  // resets the score.
  void LoadSimTeams(const std::vector<std::string>& rosterOne,
                    const std::vector<std::string>& rosterTwo);
  // One face-off and 600 steps; the score goes to the franchise screen.
  void SimGame();

  // The goals of the home and the visitor side in the match being played.
  int SimScore1 = 0;
  int SimScore2 = 0;

  // The silent match state, for reading.
  const MatchEngine& engine() const { return engine_; }

  static constexpr int kSteps = 600;

 private:
  bool ShowsPlay() const override { return false; }
  void WriteLine(const std::string&) override {}
  void AddGoal(int possession) override;
  // `side`: 1 home, 2 visitor.
  void LoadLineup(const std::vector<std::string>& roster, int side);

  ui::Host& host_;
  MatchLinks& links_;
  MatchEngine engine_{*this};
};

}  // namespace match
