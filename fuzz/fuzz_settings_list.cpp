// The standings and results lists of the settings folder, as any bytes.
#include "fuzz_folder.h"
#include "league/standings.h"
#include "store/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietPump pump;
  const store::Folders& folders = fuzz::ProgramFolder();
  fuzz::Plant(folders.settings() / "StatRankA.tvl", fuzz::TextOf(data, size));
  std::vector<std::string> rows;
  store::LoadSettingsList(pump, folders, rows, "StatRankA.tvl");
  // A standings list goes on to be sorted and shown by name.
  league::SortStandings(rows);
  for (const std::string& row : rows) league::StandingsName(row);
  return 0;
}
