// A shot: the drawn defenseman may steal the puck, then the goalie may be
// beaten, may save, or may not be tested at all.
#include "league/random.h"
#include "match/match_engine.h"
#include "match/position_lookup.h"

namespace match {

void MatchEngine::TakeShot() {
  FillLines();
  if (PuckCarrier.empty()) {
    FaceOff();
    return;
  }
  DefenderPosition = league::RandomInt(2) == 1 ? "RD" : "LD";
  int defense = 0;
  if (const std::string* defenseman = LastHolding(DefList, DefenderPosition)) {
    Defender = *defenseman;
    defense = RatingOf(Defender, "Defense");
  }

  if (league::RandomInt(100) > RatingOf(PuckCarrier, "Shooting")) return;  // no shot yet
  if (league::RandomInt(110) <= defense) {
    if (output_.ShowsPlay())
      output_.WriteLine(NameOf(Defender) + " steals the puck from " + NameOf(PuckCarrier));
    Turnover();
    return;
  }

  // Without a goalie the defenseman's figure (or 0) stands in goal.
  if (const std::string* goalie = LastHolding(DefList, "GO")) {
    Defender = *goalie;
    defense = RatingOf(Defender, "Defense");
  }
  if (league::RandomInt(100) > defense) return;  // the shot misses the net
  if (league::RandomInt(105) <= defense) {
    if (output_.ShowsPlay())
      output_.WriteLine(NameOf(Defender) + " blocks a shot from " + NameOf(PuckCarrier));
    Turnover();
    return;
  }

  output_.AddGoal(Possession);
  PlayState = kFaceOffDue;
  if (output_.ShowsPlay())
    output_.WriteLine(NameOf(PuckCarrier) + " SCORES! Assist by: " + LastPasser);
}

}  // namespace match
