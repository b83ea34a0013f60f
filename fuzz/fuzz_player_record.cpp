// The player-record functions on any record. The first byte picks the field,
// the record runs to the first line break and the value after it.
#include <algorithm>

#include "fuzz_folder.h"
#include "league/player_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto field = static_cast<league::Field>(data[0] % 9);
  const std::string_view rest = fuzz::TextOf(data + 1, size - 1);
  const size_t split = rest.find('\n');
  const std::string_view record = rest.substr(0, split);
  const std::string_view value = split == std::string_view::npos ? "" : rest.substr(split + 1);

  league::GetPlayerField(record, field);
  league::PlayerNumber(record, field);
  const std::string updated = league::UpdatePlayerField(record, field, value);
  // A whole player keeps his ratings within the cap after any change.
  if (std::count(record.begin(), record.end(), ',') >= 8) {
    for (auto rating : {league::Field::Passing, league::Field::Shooting, league::Field::Defense,
                        league::Field::Agility})
      if (league::PlayerNumber(updated, rating) > 99) __builtin_trap();
  }
  return 0;
}
