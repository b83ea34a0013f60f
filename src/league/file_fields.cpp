/*
 * Splits record text into lines and each line into comma-separated fields, skipping blanks before
 * each field but keeping those after it.
 */
#include "league/file_fields.h"

namespace league {
namespace {

void AddLineFields(std::string_view line, std::vector<std::string>& fields) {
  size_t start = 0;
  while (true) {
    while (start < line.size() && line[start] == ' ') ++start;
    size_t comma = line.find(',', start);
    // A line without commas is one field; a trailing comma adds an empty last field.
    fields.emplace_back(
        line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

}  // namespace

std::vector<std::string> SplitFields(std::string_view text) {
  std::vector<std::string> fields;
  for (const std::string& line : SplitLines(text)) AddLineFields(line, fields);
  return fields;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    // "\r\n" counts as one break but "\n\r" as two, giving an empty line between them; a final
    // break adds no line.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return lines;
}

}  // namespace league
