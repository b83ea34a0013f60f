#include "match/match_engine.h"

#include <utility>

#include "league/player_record.h"

namespace match {

bool PlaysInMatch(std::string_view record) {
  return league::PlayerFieldView(record, league::Field::Training) == "N";
}

void MatchEngine::ClearLineups() {
  const std::array<const MatchPlayer**, 3> named = {&PuckCarrier, &Defender, &LastPasser};
  // Copied whole before any is stored: two names may share a player, or a
  // copy made at an earlier reload.
  std::array<MatchPlayer, 3> copies;
  for (size_t i = 0; i < named.size(); ++i)
    if (*named[i]) copies[i] = **named[i];
  kept_ = std::move(copies);
  for (size_t i = 0; i < named.size(); ++i)
    if (*named[i]) *named[i] = &kept_[i];

  line1Stats_.clear();
  line2Stats_.clear();
  lineList_ = defList_ = WorkList();
}

void MatchEngine::AddToLineup(int side, std::string record) {
  (side == 1 ? line1Stats_ : line2Stats_).Add(std::move(record));
}

// Both work lists hold their lineup reversed and are walked with the count of
// the attacking lineup: a shorter defending lineup leaves empty items first
// in DefList, a longer one loses its players past that count.
void MatchEngine::FillLines() {
  if (Possession != 1 && Possession != 2) {
    lineList_ = defList_ = WorkList();
    return;
  }
  const Lineup& attack = Possession == 1 ? line1Stats_ : line2Stats_;
  const Lineup& defend = Possession == 1 ? line2Stats_ : line1Stats_;
  lineList_ = WorkList(attack, attack.size());
  defList_ = WorkList(defend, attack.size());
}

void MatchEngine::GameTick() {
  FillLines();
  switch (PlayState) {
    case kFaceOffDue:
      FaceOff();
      return;
    case kOutletPassDue:
      OutletPass();
      return;
    case kShoot:
      TakeShot();
      return;
    default:
      Pass();
  }
}

// After a steal or a save the defending side has the puck and passes it out
// on the next step.
void MatchEngine::Turnover() {
  LastPasser = PuckCarrier;
  PuckCarrier = Defender;
  Possession = Possession == 1 ? 2 : 1;
  FillLines();
  PlayState = kOutletPassDue;
}

void MatchEngine::NotePasser() {
  if (lineList_.LastHolding(PuckPosition)) LastPasser = PuckCarrier;
}

// The last holder in the work list keeps the puck; the others only had it
// long enough for a line of play-by-play each.
void MatchEngine::Receive(std::string_view verb) {
  const MatchPlayer* receiver = lineList_.LastHolding(PuckPosition);
  if (!receiver) return;
  if (output_.ShowsPlay()) {
    for (size_t i = 0; i < lineList_.size(); ++i) {
      const MatchPlayer* item = lineList_[i];
      if (item && item->Holds(PuckPosition)) Tell({NameOf(LastPasser), verb, item->name});
    }
  }
  PuckCarrier = receiver;
}

void MatchEngine::Tell(std::initializer_list<std::string_view> parts) {
  if (!output_.ShowsPlay()) return;
  std::string line;
  for (std::string_view part : parts) line += part;
  output_.WriteLine(line);
}

}  // namespace match
