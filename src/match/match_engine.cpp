#include "match/match_engine.h"

#include <algorithm>

#include "league/player_record.h"
#include "match/position_lookup.h"

namespace match {

bool PlaysInMatch(std::string_view record) {
  return league::GetPlayerField(record, "Training") == "N";
}

// Both work lists hold their lineup reversed and are walked with the count of
// the attacking lineup: a shorter defending lineup leaves empty items first
// in DefList, a longer one loses its players past that count.
void MatchEngine::FillLines() {
  const std::vector<std::string>* attack = nullptr;
  const std::vector<std::string>* defend = nullptr;
  if (Possession == 1) {
    attack = &Line1Stats;
    defend = &Line2Stats;
  } else if (Possession == 2) {
    attack = &Line2Stats;
    defend = &Line1Stats;
  }
  const size_t count = attack ? attack->size() : 0;
  // Assigned in place rather than cleared and refilled, so the strings keep
  // their buffers and a step allocates nothing.
  LineList.resize(count);
  DefList.resize(count);
  for (size_t j = 0; j < count; ++j) {
    const size_t i = count - 1 - j;
    LineList[j] = (*attack)[i];
    if (i < defend->size())
      DefList[j] = (*defend)[i];
    else
      DefList[j].clear();
  }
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
  LastPasser = NameOf(PuckCarrier);
  PuckCarrier = Defender;
  Possession = Possession == 1 ? 2 : 1;
  FillLines();
  PlayState = kOutletPassDue;
}

void MatchEngine::NotePasser() {
  if (std::any_of(LineList.begin(), LineList.end(),
                  [this](const std::string& item) { return HoldsCode(item, PuckPosition); }))
    LastPasser = NameOf(PuckCarrier);
}

void MatchEngine::Receive(std::string_view verb) {
  for (const std::string& item : LineList) {
    if (!HoldsCode(item, PuckPosition)) continue;
    PuckCarrier = item;
    if (output_.ShowsPlay()) output_.WriteLine(LastPasser + std::string(verb) + NameOf(item));
  }
}

}  // namespace match
