// A shot: the drawn defenseman may steal the puck, then the goalie may be
// beaten, may save, or may not be tested at all.
#include "league/random.h"
#include "match/match_engine.h"

namespace match {

void MatchEngine::TakeShot() {
  FillLines();
  if (!PuckCarrier) {
    FaceOff();
    return;
  }
  DefenderPosition = league::RandomInt(2) == 1 ? Code::RD : Code::LD;
  int defense = 0;
  if (const MatchPlayer* defenseman = defList_.LastHolding(DefenderPosition)) {
    Defender = defenseman;
    defense = defenseman->defense;
  }

  if (league::RandomInt(100) > PuckCarrier->shooting) return;  // no shot yet
  if (league::RandomInt(110) <= defense) {
    Tell({NameOf(Defender), " steals the puck from ", PuckCarrier->name});
    Turnover();
    return;
  }

  // Without a goalie the defenseman's figure (or 0) stands in goal.
  if (const MatchPlayer* goalie = defList_.LastHolding(Code::GO)) {
    Defender = goalie;
    defense = goalie->defense;
  }
  if (league::RandomInt(100) > defense) return;  // the shot misses the net
  if (league::RandomInt(105) <= defense) {
    Tell({NameOf(Defender), " blocks a shot from ", PuckCarrier->name});
    Turnover();
    return;
  }

  output_.AddGoal(Possession);
  PlayState = kFaceOffDue;
  Tell({PuckCarrier->name, " SCORES! Assist by: ", NameOf(LastPasser)});
}

}  // namespace match
