/*
 * Splits text into lines and lines into comma-separated fields. ForEachLine takes CR, LF or CRLF
 * as one line end. FieldViews gathers every line's fields into one flat list of views into the
 * text, so the text must outlive them. SplitFields copies those views to strings.
 */
#include "store/file_fields.h"

namespace store {
namespace {

// Calls `visit` with each line of `text`, without its end.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    visit(text.substr(start, end - start));
    // For "a\r\nb\n", CRLF is skipped as one end and the final LF makes no empty line, giving "a"
    // and "b"; empty text gives no line.
    start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
  }
}

void AddLineFields(std::string_view line, std::vector<std::string_view>& fields) {
  size_t start = 0;
  while (true) {
    while (start < line.size() && line[start] == ' ') ++start;
    size_t comma = line.find(',', start);
    // An empty line still gives one empty field, and a trailing comma gives a last empty one.
    fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

}  // namespace

std::vector<std::string_view> FieldViews(std::string_view text) {
  std::vector<std::string_view> fields;
  ForEachLine(text, [&fields](std::string_view line) { AddLineFields(line, fields); });
  return fields;
}

std::vector<std::string> SplitFields(std::string_view text) {
  const std::vector<std::string_view> fields = FieldViews(text);
  return {fields.begin(), fields.end()};
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

}  // namespace store
