// The passes between forwards and the outlet pass after a turnover.
#include <array>

#include "league/random.h"
#include "match/match_engine.h"
#include "match/position_lookup.h"

namespace match {
namespace {

// Where a pass from a code goes for a draw of 1, 2 (or 3). A pass from a
// defenseman draws 3 afresh; any other code, empty included, stays put.
struct PassRoute {
  std::string_view from;
  bool redraw;
  std::array<std::string_view, 3> to;
};
constexpr std::array<PassRoute, 5> kPassRoutes = {{
    {"RF", false, {"CF", "LF"}},
    {"CF", false, {"RF", "LF"}},
    {"LF", false, {"CF", "RF"}},
    {"RD", true, {"LF", "CF", "RF"}},
    {"LD", true, {"LF", "CF", "RF"}},
}};

// A goalie moves the puck to a defenseman, a defenseman to a forward (in
// this order, not the pass table's).
constexpr std::array<std::string_view, 2> kGoalieOutlets = {"RD", "LD"};
constexpr std::array<std::string_view, 3> kDefenseOutlets = {"RF", "CF", "LF"};

}  // namespace

void MatchEngine::Pass() {
  const int draw = league::RandomInt(2);
  // A face-off nobody won leaves the puck loose: hold another first.
  if (PuckCarrier.empty()) FaceOff();
  NotePasser();
  for (const PassRoute& route : kPassRoutes) {
    if (route.from != PuckPosition) continue;
    PuckPosition = route.to[(route.redraw ? league::RandomInt(3) : draw) - 1];
    break;
  }
  Receive(" passes it to ");
  --PlayState;
}

void MatchEngine::OutletPass() {
  FillLines();
  NotePasser();
  if (HoldsCode(Defender, "GO"))
    PuckPosition = kGoalieOutlets[league::RandomInt(2) - 1];
  else
    PuckPosition = kDefenseOutlets[league::RandomInt(3) - 1];
  Receive(" passes the puck to ");
  PlayState = league::RandomInt(4);
}

}  // namespace match
