#pragma once
// The match engine: one match between two lineups as a run of small steps,
// each moving the puck once (a pass, an outlet pass, a shot or a face-off).
// The live match screen and the silent simulation each own one engine; its
// state lasts for the program's run, so a match starts where the last one
// left the puck.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "match/position_lookup.h"

namespace match {

// Where a match's events go: the match screen's play-by-play and score
// captions in live mode, two counters in silent mode.
class MatchOutput {
 public:
  virtual ~MatchOutput() = default;
  // Whether play-by-play is shown at all; the silent mode builds no lines.
  virtual bool ShowsPlay() const = 0;
  // A play-by-play line, newest first.
  virtual void WriteLine(const std::string& line) = 0;
  // One goal for `possession`: 1 the home side, 2 the visitor.
  virtual void AddGoal(int possession) = 0;
};

// Whether a player record plays in a match: lead-line players only.
bool PlaysInMatch(std::string_view record);

class MatchEngine {
 public:
  explicit MatchEngine(MatchOutput& output) : output_(output) {}
  MatchEngine(const MatchEngine&) = delete;
  MatchEngine& operator=(const MatchEngine&) = delete;

  // What the next step does: above 0 the passes still to make before the
  // shot, 0 shoot, -1 an outlet pass, -2 a face-off.
  static constexpr int kShoot = 0;
  static constexpr int kOutletPassDue = -1;
  static constexpr int kFaceOffDue = -2;

  int PlayState = 0;
  // The players the state names point into the lineups, or at the engine's
  // own copies once the lineups are reloaded; nullptr stands for nobody.
  const MatchPlayer* PuckCarrier = nullptr;
  const MatchPlayer* LastPasser = nullptr;  // only his Name is read
  Code PuckPosition = Code::Empty;          // where the puck was last passed to
  int Possession = 0;                       // 1 home, 2 visitor; 0 before the first face-off
  const MatchPlayer* Defender = nullptr;    // who faced the last shot
  Code DefenderPosition = Code::Empty;

  // The lead lines of the home and the visitor side, in roster order.
  const Lineup& Line1Stats() const { return line1Stats_; }
  const Lineup& Line2Stats() const { return line2Stats_; }
  // The attacking and the defending lineup, both reversed, rebuilt by
  // FillLines for the side in possession.
  const WorkList& LineList() const { return lineList_; }
  const WorkList& DefList() const { return defList_; }

  // Empties the lineups and the work lists. The carrier, the defender and
  // the passer the state names live on as the engine's own copies, since
  // the state carries over to the next match.
  void ClearLineups();
  // Appends a record to the home (1) or the visitor (2) lead line.
  void AddToLineup(int side, std::string record);

  void FillLines();
  void GameTick();
  void OutletPass();
  void TakeShot();
  void FaceOff();

 private:
  void Pass();
  void Turnover();
  // The passer rule: the carrier counts as passer when the attacking lineup
  // holds the code the puck was last passed to.
  void NotePasser();
  // Every attacking player at the puck's new code takes it in turn.
  void Receive(std::string_view verb);
  // A play-by-play line made of `parts`, built only when play is shown.
  void Tell(std::initializer_list<std::string_view> parts);

  MatchOutput& output_;
  Lineup line1Stats_;
  Lineup line2Stats_;
  WorkList lineList_;
  WorkList defList_;
  std::array<MatchPlayer, 3> kept_;  // the named players, once their lineup is gone
};

}  // namespace match
