// A journal of any bytes, as a player could leave one: carrying it out never
// touches a file outside the game's folders, never removes a folder, and
// leaves neither the journal nor a staged file behind.
#include "fuzz_folder.h"
#include "store/file_step.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const store::Folders& folders = fuzz::ProgramFolder();
  const std::filesystem::path victim = folders.program() / "victim";
  const std::filesystem::path team = folders.league("Rank A") / "A Team";
  fuzz::Plant(victim, "keep");
  fuzz::Plant(team, "team");
  fuzz::Plant(folders.league("Rank A") / ".A Team.new", "staged");
  fuzz::Plant(folders.settings() / ".journal", fuzz::TextOf(data, size));

  static_cast<void>(store::FinishSteps(folders));
  std::string text;
  if (store::ReadWholeFile(victim, text) != store::FileState::Read || text != "keep")
    __builtin_trap();
  if (!std::filesystem::is_directory(folders.league("Rank A"))) __builtin_trap();
  for (const std::filesystem::path& folder : {folders.settings(), folders.league("Rank A")})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().starts_with(".")) __builtin_trap();
  return 0;
}
