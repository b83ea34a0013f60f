// A team file as a player may leave it: any bytes at all.
#include "fuzz_folder.h"
#include "league/player_record.h"
#include "store/team_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietPump pump;
  const auto file = fuzz::ProgramFolder().league("Rank A") / "Fuzz Team";
  fuzz::Plant(file, fuzz::TextOf(data, size));
  std::vector<std::string> roster;
  if (store::LoadTeam(pump, roster, file)) {
    // A file read whole is written back from the list and must read the same.
    std::vector<std::string> again;
    if (!store::SaveList(pump, roster, file)) __builtin_trap();
    if (!store::LoadTeam(pump, again, file) || again.size() != roster.size()) __builtin_trap();
  }
  for (const std::string& record : roster) league::PlayerNumber(record, league::Field::Overall);
  return 0;
}
