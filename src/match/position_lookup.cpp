/*
 * Reads each record once into a MatchPlayer with its codes as bits, and tracks each code's first
 * and last holder per lineup so lookups need no text search.
 */
#include "match/position_lookup.h"

#include <utility>

#include "league/basic_text.h"
#include "league/player_record.h"

namespace match {
namespace {

constexpr std::array<std::string_view, kCodeCount> kCodeTexts = {"",   "GO", "LD", "RD",
                                                                 "LF", "CF", "RF"};

}  // namespace

std::string_view TextOf(Code code) { return kCodeTexts[static_cast<int>(code)]; }

MatchPlayer::MatchPlayer(std::string text)
    : record(std::move(text)),
      name(league::GetPlayerField(record, league::Field::Name)),
      shooting(league::PlayerNumber(record, league::Field::Shooting)),
      defense(league::PlayerNumber(record, league::Field::Defense)) {
  for (std::size_t code = 0; code < kCodeCount; ++code)
    if (league::ContainsText(1, record, TextOf(static_cast<Code>(code)))) codes |= 1u << code;
}

std::string_view NameOf(const MatchPlayer* player) {
  if (!player) return {};
  return player->name;
}

void Lineup::Add(std::string record) {
  const MatchPlayer& player = players_.emplace_back(std::move(record));
  for (std::size_t code = 0; code < kCodeCount; ++code) {
    if (!player.Holds(static_cast<Code>(code))) continue;
    Holders& holders = holders_[code];
    // First is set once, last on every holder: CF players at indexes 1 and 3 give first 1, last 3.
    if (!holders.first) holders = {players_.size() - 1, &player, &player};
    holders.last = &player;
  }
}

void Lineup::clear() {
  players_.clear();
  holders_ = {};
}

const MatchPlayer* WorkList::operator[](std::size_t i) const {
  // Counts from the end: with a count of 5 and a lineup of 4, item 0 maps to index 4 and is
  // nullptr, item 4 to index 0.
  const std::size_t index = count_ - 1 - i;
  return index < lineup_->size() ? &(*lineup_)[index] : nullptr;
}

}  // namespace match
