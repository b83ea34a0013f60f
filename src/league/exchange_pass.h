#pragma once
// The one way every list of the game is put in order: for each position i,
// and inside it each other position j (both from the first up), the rows now
// at i and j change places when `before(key of row i, key of row j)` holds.
// With a "better than" test this leaves the list best first; where equal rows
// end up follows from the steps alone, so they must stay exactly these.
// Each row's key is read once and travels with its row.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace league {

template <class KeyOf, class Before>
void ExchangePass(std::vector<std::string>& rows, KeyOf keyOf, Before before) {
  std::vector<std::invoke_result_t<KeyOf, const std::string&>> keys;
  keys.reserve(rows.size());
  for (const std::string& row : rows) keys.push_back(keyOf(row));
  const size_t count = rows.size();
  for (size_t i = 0; i < count; ++i)
    for (size_t j = 0; j < count; ++j)
      if (j != i && before(keys[i], keys[j])) {
        std::swap(rows[i], rows[j]);
        std::swap(keys[i], keys[j]);
      }
}

}  // namespace league
