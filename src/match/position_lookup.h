#pragma once
// How the engine finds players in its lists: a record holds a position code
// when the code occurs anywhere in its text. Generated names are title case,
// so a two-letter upper-case code only ever matches the Position field.
#include <string>
#include <string_view>
#include <vector>

namespace match {

// An empty code is held by every non-empty record; an empty record holds
// nothing.
bool HoldsCode(std::string_view record, std::string_view code);

// The last item of `list` that holds `code`, or nullptr.
const std::string* LastHolding(const std::vector<std::string>& list, std::string_view code);

// The Name of a record, and a rating read as a whole number.
std::string NameOf(std::string_view record);
int RatingOf(std::string_view record, std::string_view field);

}  // namespace match
