#include "store/team_file.h"

#include <span>
#include <string_view>

#include "store/file_fields.h"
#include "store/whole_file.h"

namespace store {
namespace {

constexpr size_t kFieldsPerRecord = 9;

// The fields of one record joined, made in one piece.
std::string JoinFields(std::span<const std::string_view> fields) {
  size_t size = fields.size() - 1;
  for (std::string_view field : fields) size += field.size();
  std::string record;
  record.reserve(size);
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += fields[i];
  }
  return record;
}

}  // namespace

std::string ListText(ui::Pump& pump, const std::vector<std::string>& list) {
  // The list as it stands now is what gets written, whatever a handler run
  // meanwhile does to it: the text is made before the screens run.
  const size_t count = list.size();
  size_t size = 0;
  for (const std::string& item : list) size += item.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& item : list) text.append(item).append("\r\n");
  for (size_t i = 0; i < count; ++i) pump.DoEvents();
  return text;
}

bool SaveList(ui::Pump& pump, const std::vector<std::string>& list,
              const std::filesystem::path& path) {
  return WriteWholeFile(path, ListText(pump, list));
}

bool LoadTeam(ui::Pump& pump, std::vector<std::string>& list, const std::filesystem::path& path) {
  std::string text;
  return ReadWholeFile(path, text) == FileState::Read && TeamFromText(pump, list, text);
}

bool TeamFromText(ui::Pump& pump, std::vector<std::string>& list, std::string_view text) {
  const std::vector<std::string_view> fields = FieldViews(text);
  for (size_t i = 0; i < fields.size(); ++i) {
    pump.DoEvents();
    if ((i + 1) % kFieldsPerRecord == 0)
      list.push_back(
          JoinFields(std::span(fields).subspan(i + 1 - kFieldsPerRecord, kFieldsPerRecord)));
  }
  return fields.size() % kFieldsPerRecord == 0;
}

}  // namespace store
