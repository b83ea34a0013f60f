#include "match/position_lookup.h"

#include "league/basic_text.h"
#include "league/player_record.h"

namespace match {

bool HoldsCode(std::string_view record, std::string_view code) {
  return league::ContainsText(1, record, code);
}

const std::string* LastHolding(const std::vector<std::string>& list, std::string_view code) {
  const std::string* found = nullptr;
  for (const std::string& item : list)
    if (HoldsCode(item, code)) found = &item;
  return found;
}

std::string NameOf(std::string_view record) { return league::GetPlayerField(record, "Name"); }

int RatingOf(std::string_view record, std::string_view field) {
  return league::LeadingInt(league::GetPlayerField(record, field));
}

}  // namespace match
