#pragma once
// How the game reads its list and team files back: as a run of fields.
#include <string>
#include <string_view>
#include <vector>

namespace store {

// A field ends at a comma or a line end (CR LF, LF or CR alone), and blanks
// before a field are skipped; an empty line is one empty field, and nothing
// follows the last line end. Quotes are plain characters: the game never
// writes them.
std::vector<std::string> SplitFields(std::string_view text);
// The same fields viewed inside `text`.
std::vector<std::string_view> FieldViews(std::string_view text);

// The lines of a text, each without its end: CR LF, LF alone or CR alone,
// whichever editor wrote the file.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace store
