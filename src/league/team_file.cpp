#include "league/team_file.h"

#include "league/file_fields.h"
#include "league/whole_file.h"

namespace league {
namespace {
constexpr int kFieldsPerRecord = 9;
}

bool SaveList(ui::Host& host, const std::vector<std::string>& list,
              const std::filesystem::path& path) {
  std::string text;
  // The count is taken once, but a handler run meanwhile may shorten the list.
  const size_t count = list.size();
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    text += list[i];
    text += "\r\n";
    host.DoEvents();
  }
  return WriteWholeFile(path, text);
}

void LoadTeam(ui::Host& host, std::vector<std::string>& list, const std::filesystem::path& path) {
  std::optional<std::string> text = ReadWholeFile(path);
  if (!text) return;
  std::string record;
  int fields = 0;
  for (const std::string& field : SplitFields(*text)) {
    if (fields > 0) record += ',';
    record += field;
    host.DoEvents();
    if (++fields == kFieldsPerRecord) {
      list.push_back(std::move(record));
      record.clear();
      fields = 0;
    }
  }
}

}  // namespace league
