// The settings file as any bytes: every key read, then one written and read
// back. The first line of the input names the key, the second its value.
#include "fuzz_folder.h"
#include "store/file_fields.h"
#include "store/settings_file.h"

namespace {

std::string_view Trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const store::Folders& folders = fuzz::ProgramFolder();
  const std::string_view text = fuzz::TextOf(data, size);
  fuzz::Plant(store::SettingsFile(folders), text);
  for (const char* key : {"Team", "Rank", "Week", "Season", "Champion"})
    if (store::ReadSetting(folders, key).size() > 254) __builtin_trap();

  const std::vector<std::string> lines = store::SplitLines(text.substr(0, 300));
  const std::string key = lines.empty() ? "Week" : lines[0];
  const std::string value = lines.size() < 2 ? "" : lines[1];
  if (store::WriteSetting(folders, key, value) &&
      store::ReadSetting(folders, key) != Trimmed(value).substr(0, 254))
    __builtin_trap();  // what was written must read back
  return 0;
}
