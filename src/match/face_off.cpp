// The face-off: a plain coin flip between the two centres.
#include "league/random.h"
#include "match/match_engine.h"
#include "match/position_lookup.h"

namespace match {
namespace {

// A side's centre, or its right wing when it has none; "" when neither.
const std::string& FaceOffTaker(const std::vector<std::string>& lineup) {
  static const std::string kNobody;
  const std::string* taker = LastHolding(lineup, "CF");
  if (!taker) taker = LastHolding(lineup, "RF");
  return taker ? *taker : kNobody;
}

}  // namespace

void MatchEngine::FaceOff() {
  if (league::RandomInt(2) == 1) {
    PuckCarrier = FaceOffTaker(Line1Stats);
    Possession = 1;
  } else {
    PuckCarrier = FaceOffTaker(Line2Stats);
    Possession = 2;
  }
  FillLines();
  if (output_.ShowsPlay()) output_.WriteLine(NameOf(PuckCarrier) + " wins the face off!");
  PlayState = league::RandomInt(6);
}

}  // namespace match
