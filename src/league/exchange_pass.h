#pragma once
// The one way every list of the game is put in order: for each position i,
// and inside it each other position j (both from the first up), the rows now
// at i and j change places when `test(row i, row j)` holds. With a "better
// than" test this leaves the list best first; where equal rows end up
// follows from the steps alone, so they must stay exactly these.
#include <string>
#include <utility>
#include <vector>

namespace league {

template <class Test>
void ExchangePass(std::vector<std::string>& rows, Test test) {
  const size_t count = rows.size();
  for (size_t i = 0; i < count; ++i)
    for (size_t j = 0; j < count; ++j)
      if (j != i && test(rows[i], rows[j])) std::swap(rows[i], rows[j]);
}

}  // namespace league
