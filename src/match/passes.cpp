// The passes between forwards and the outlet pass after a turnover.
#include <array>
#include <cstddef>

#include "league/random.h"
#include "match/match_engine.h"

namespace match {
namespace {

// Where a pass from a code goes for a draw of 1, 2 (or 3). A pass from a
// defenseman draws 3 afresh; any other code, empty included, stays put.
struct PassRoute {
  bool redraw;
  std::array<Code, 3> to;
};
constexpr PassRoute RouteFrom(Code from) {
  switch (from) {
    case Code::RF:
      return {false, {Code::CF, Code::LF}};
    case Code::CF:
      return {false, {Code::RF, Code::LF}};
    case Code::LF:
      return {false, {Code::CF, Code::RF}};
    case Code::RD:
    case Code::LD:
      return {true, {Code::LF, Code::CF, Code::RF}};
    default:
      return {false, {from, from}};
  }
}
// Looked up by code rather than searched: a pass is most steps of a match.
constexpr std::array<PassRoute, kCodeCount> kPassRoutes = [] {
  std::array<PassRoute, kCodeCount> routes{};
  for (std::size_t code = 0; code < kCodeCount; ++code)
    routes[code] = RouteFrom(static_cast<Code>(code));
  return routes;
}();

// A goalie moves the puck to a defenseman, a defenseman to a forward (in
// this order, not the pass table's).
constexpr std::array<Code, 2> kGoalieOutlets = {Code::RD, Code::LD};
constexpr std::array<Code, 3> kDefenseOutlets = {Code::RF, Code::CF, Code::LF};

}  // namespace

void MatchEngine::Pass() {
  const int draw = league::RandomInt(2);
  // A face-off nobody won leaves the puck loose: hold another first.
  if (!PuckCarrier) FaceOff();
  NotePasser();
  const PassRoute& route = kPassRoutes[static_cast<std::size_t>(PuckPosition)];
  PuckPosition = route.to[(route.redraw ? league::RandomInt(3) : draw) - 1];
  Receive(" passes it to ");
  --PlayState;
}

void MatchEngine::OutletPass() {
  FillLines();
  NotePasser();
  if (Defender && Defender->Holds(Code::GO))
    PuckPosition = kGoalieOutlets[league::RandomInt(2) - 1];
  else
    PuckPosition = kDefenseOutlets[league::RandomInt(3) - 1];
  Receive(" passes the puck to ");
  PlayState = league::RandomInt(4);
}

}  // namespace match
