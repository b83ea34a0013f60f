#include "league/lines.h"

#include <utility>

#include "league/basic_text.h"
#include "league/exchange_pass.h"
#include "league/player_record.h"

namespace league {
namespace {

int OverallOf(const std::string& record) { return PlayerNumber(record, Field::Overall); }

// Puts the better player of rows i and j in the lead line: the one of row i
// plays only when strictly better, and the two always change rows.
void ChooseBetween(std::string& rowI, std::string& rowJ) {
  const bool iBetter = OverallOf(rowI) > OverallOf(rowJ);
  std::swap(rowI, rowJ);
  UpdatePlayerFieldInPlace(rowI, Field::Training, iBetter ? "Y" : "N");
  UpdatePlayerFieldInPlace(rowJ, Field::Training, iBetter ? "N" : "Y");
}

}  // namespace

void SortByOverall(std::vector<std::string>& roster) {
  ExchangePass(roster, OverallOf, [](int a, int b) { return a > b; });
}

std::array<int, 6> CountPositions(ui::Pump& pump, const std::vector<std::string>& roster) {
  std::array<int, 6> counts{};
  // The list may change while the screens run: its size is read each time.
  for (size_t i = 0; i < roster.size(); ++i) {
    const std::string_view position = PlayerFieldView(roster[i], Field::Position);
    for (size_t k = 0; k < kPositions.size(); ++k)
      if (position == kPositions[k]) ++counts[k];
    pump.DoEvents();
  }
  return counts;
}

void SetLines(ui::Pump& pump, std::vector<std::string>& roster) {
  // The count is taken once, but a handler run meanwhile may shorten the list.
  const size_t count = roster.size();
  for (size_t i = 0; i < count && i < roster.size(); ++i) {
    const std::string position(PlayerFieldView(roster[i], Field::Position));
    if (position == "GO") {
      UpdatePlayerFieldInPlace(roster[i], Field::Training, "N");
      continue;
    }
    // The first row is never a j: it is compared only while i is 0.
    for (size_t j = count - 1; j >= 1; --j) {
      if (i >= roster.size()) return;
      if (j != i && j < roster.size() && PlayerFieldView(roster[j], Field::Position) == position)
        ChooseBetween(roster[i], roster[j]);
      pump.DoEvents();
    }
  }
}

}  // namespace league
