// Standings rows of any text: a result added to each, then all sorted.
#include "fuzz_folder.h"
#include "league/standings.h"
#include "store/file_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> rows = store::SplitLines(fuzz::TextOf(data, size));
  size_t turn = 0;
  for (std::string& row : rows) {
    static constexpr const char* kResults[] = {"Win", "Lose", "Tie"};
    std::string added = league::AddResult(row, kResults[turn++ % 3]);
    // The name survives the result.
    if (league::StandingsName(added) != league::StandingsName(row)) __builtin_trap();
    row = std::move(added);
  }
  league::SortStandings(rows);
  return 0;
}
