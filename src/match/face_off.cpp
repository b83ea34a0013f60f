// The face-off: a plain coin flip between the two centres.
#include "league/random.h"
#include "match/match_engine.h"

namespace match {
namespace {

// A side's centre, or its right wing when it has none; nullptr when neither.
const MatchPlayer* FaceOffTaker(const Lineup& lineup) {
  const MatchPlayer* taker = lineup.LastHolding(Code::CF);
  return taker ? taker : lineup.LastHolding(Code::RF);
}

}  // namespace

void MatchEngine::FaceOff() {
  if (league::RandomInt(2) == 1) {
    PuckCarrier = FaceOffTaker(line1Stats_);
    Possession = 1;
  } else {
    PuckCarrier = FaceOffTaker(line2Stats_);
    Possession = 2;
  }
  FillLines();
  Tell({NameOf(PuckCarrier), " wins the face off!"});
  PlayState = league::RandomInt(6);
}

}  // namespace match
