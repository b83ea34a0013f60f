/*
 * Reads and writes keys of one ini-style section in the settings file, and reads comma-separated
 * lists from the Settings folder. FindSection marks the section's header and the end of its lines,
 * and ReadSetting and SetKeyLine search only inside that span. SettingsText builds the whole new
 * text in memory, so WriteSetting replaces the file in one whole-file write.
 */
#include "store/settings_file.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "league/basic_text.h"
#include "store/file_fields.h"
#include "store/whole_file.h"

namespace store {
namespace {

constexpr std::string_view kSection = "Tarvolink";
constexpr size_t kValueLimit = 254;  // what the old 255-byte buffer held

// Strips spaces and tabs at both ends: "  a b\t" gives "a b", and an all-blank text gives an empty
// view.
std::string_view Trim(std::string_view text) {
  const char* blanks = " \t";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The four-iterator std::equal also compares lengths, so a key that is a prefix of another never
// matches; bytes go through unsigned char because tolower needs that.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The name of a "[Section]" line, or none for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  // Text after the closing bracket is ignored, so "[A] x" still names section A.
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

bool IsKeyLine(std::string_view line, std::string_view key) {
  size_t equals = line.find('=');
  return equals != std::string_view::npos && SameIgnoringCase(Trim(line.substr(0, equals)), key);
}

// The lines of our section: from its header (exclusive) to the next header.
struct SectionSpan {
  // The header line's index; `end` is one past the section's last line: the next header's index,
  // or the line count.
  size_t header;
  size_t end;
};

std::optional<SectionSpan> FindSection(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionOf(lines[i]);
    // Only the first matching header counts; a repeated section later in the file is never read or
    // written.
    if (!name || !SameIgnoringCase(*name, kSection)) continue;
    size_t end = i + 1;
    while (end < lines.size() && !SectionOf(lines[end])) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

// A key is written only if, trimmed, it is non-empty, holds no '=', does not start with '[' or
// ';', and neither key nor value contains a line break.
bool FitsOneLine(std::string_view key, std::string_view value) {
  auto breaks = [](std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
  };
  std::string_view name = Trim(key);
  return !name.empty() && name.find('=') == std::string_view::npos && name.front() != '[' &&
         name.front() != ';' && !breaks(key) && !breaks(value);
}

void SetKeyLine(std::vector<std::string>& lines, std::string_view key, std::string line) {
  auto section = FindSection(lines);
  if (!section) {
    lines.push_back("[" + std::string(kSection) + "]");
    lines.push_back(std::move(line));
    return;
  }
  size_t last = section->header;  // the section's last line that is not blank
  for (size_t i = section->header + 1; i < section->end; ++i) {
    if (IsKeyLine(lines[i], key)) {
      lines[i] = std::move(line);
      return;
    }
    if (!Trim(lines[i]).empty()) last = i;
  }
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), std::move(line));
}

}  // namespace

std::filesystem::path SettingsFile(const Folders& folders) {
  return folders.settings() / "settings.tvl";
}

FileState SettingsFileState(const Folders& folders) {
  std::string text;
  const FileState state = ReadWholeFile(SettingsFile(folders), text);
  // A text file's only control bytes are its line ends and tabs.
  const bool binary = std::any_of(text.begin(), text.end(), [](char c) {
    return league::IsControlByte(c) && c != '\r' && c != '\n' && c != '\t';
  });
  return binary ? FileState::Unreadable : state;
}

bool LoadSettingsList(ui::Pump& pump, const Folders& folders, std::vector<std::string>& list,
                      std::string_view fileName) {
  std::string text;
  // A missing or unreadable list gives false and leaves `list` untouched; fields are appended
  // after whatever it already held.
  if (ReadWholeFile(folders.settings() / fileName, text) != FileState::Read) return false;
  for (std::string& field : SplitFields(text)) {
    pump.DoEvents();
    list.push_back(std::move(field));
  }
  return true;
}

std::string ReadSetting(const Folders& folders, std::string_view key) {
  key = Trim(key);
  std::string text;
  if (ReadWholeFile(SettingsFile(folders), text) != FileState::Read) return "";
  std::vector<std::string> lines = SplitLines(text);
  auto section = FindSection(lines);
  if (!section) return "";
  for (size_t i = section->header + 1; i < section->end; ++i) {
    if (!IsKeyLine(lines[i], key)) continue;
    std::string_view line = lines[i];
    // The value is everything after the first '=', trimmed and cut to kValueLimit bytes; a missing
    // file, section or key gives an empty string, like an empty value.
    return std::string(Trim(line.substr(line.find('=') + 1)).substr(0, kValueLimit));
  }
  return "";
}

bool WriteSetting(const Folders& folders, std::string_view key, std::string_view value) {
  const std::optional<std::string> text = SettingsText(folders, {{key, value}});
  return text && WriteWholeFile(SettingsFile(folders), *text);
}

std::optional<std::string> SettingsText(const Folders& folders,
                                        const std::vector<Setting>& settings) {
  // Every setting is checked before the file is read, so one bad key writes nothing at all.
  for (const auto& [key, value] : settings)
    if (!FitsOneLine(Trim(key), value)) return std::nullopt;
  std::string text;
  // A file that is there but cannot be read must not lose its other keys.
  if (ReadWholeFile(SettingsFile(folders), text) == FileState::Unreadable) return std::nullopt;

  std::vector<std::string> lines = SplitLines(text);
  for (const auto& [key, value] : settings)
    SetKeyLine(lines, Trim(key), std::string(Trim(key)) + "=" + std::string(value));
  std::string out;
  // Every line, the last included, ends with CR LF, whatever line ends the file had before.
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

}  // namespace store
