#include "league/team_file.h"

#include "league/file_fields.h"
#include "league/whole_file.h"

namespace league {
namespace {
constexpr int kFieldsPerRecord = 9;
}

bool SaveList(ui::Pump& pump, const std::vector<std::string>& list,
              const std::filesystem::path& path) {
  // The list as it stands now is what gets written, whatever a handler run
  // meanwhile does to it.
  const std::vector<std::string> items = list;
  std::string text;
  for (const std::string& item : items) {
    text += item;
    text += "\r\n";
    pump.DoEvents();
  }
  return WriteWholeFile(path, text);
}

bool LoadTeam(ui::Pump& pump, std::vector<std::string>& list, const std::filesystem::path& path) {
  std::string text;
  if (ReadWholeFile(path, text) != FileState::Read) return false;
  std::string record;
  int fields = 0;
  for (const std::string& field : SplitFields(text)) {
    if (fields > 0) record += ',';
    record += field;
    pump.DoEvents();
    if (++fields == kFieldsPerRecord) {
      list.push_back(std::move(record));
      record.clear();
      fields = 0;
    }
  }
  return fields == 0;
}

}  // namespace league
