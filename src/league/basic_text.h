#pragma once
// The old number and text rules the game's records rely on: numbers live as
// text and are read by their leading number; ratings round half to even.
#include <string>
#include <string_view>
#include <vector>

namespace league {

// The leading number of a text: "12abc" is 12, "1.5" is 1.5, "" and "abc" 0.
double LeadingNumber(std::string_view text);
// The leading number rounded half to even, as a whole number. Numbers beyond
// a million either way (an edited file) count as a million, so sums and
// steps on them never overflow.
int LeadingInt(std::string_view text);
inline constexpr int kNumberLimit = 1000000;
// Nearest whole number, an exact half going to the even neighbour.
int RoundHalfEven(double value);

// Whether `find` occurs in `text` at or after the 1-based `startPos`,
// compared exactly. An empty text contains nothing.
bool ContainsText(int startPos, std::string_view text, std::string_view find);

// Whether a byte is a control character: below a blank, or DEL. Bytes
// above 127 are letters of the player's character set.
inline bool IsControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// First letter as given, the rest in lower case: "MCDONALD" gives "Mcdonald".
std::string TitleCase(std::string_view word);

// Names in one sentence: "Rank F", "Rank F and Rank C", "Rank F, Rank E and
// Rank C".
std::string Listed(const std::vector<std::string>& names);

}  // namespace league
