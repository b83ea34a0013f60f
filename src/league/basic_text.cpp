#include "league/basic_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace league {

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, digits = true;
  }
  if (!digits) return 0;
  return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

int LeadingInt(std::string_view text) {
  return std::clamp(RoundHalfEven(LeadingNumber(text)), -kNumberLimit, kNumberLimit);
}

int RoundHalfEven(double value) {
  constexpr double kWithinInt = 2e9;
  return static_cast<int>(std::nearbyint(std::clamp(value, -kWithinInt, kWithinInt)));
}

bool ContainsText(int startPos, std::string_view text, std::string_view find) {
  if (text.empty() || startPos < 1 || static_cast<size_t>(startPos) > text.size()) return false;
  return text.find(find, startPos - 1) != std::string_view::npos;
}

std::string TitleCase(std::string_view word) {
  std::string out(word);
  for (size_t i = 1; i < out.size(); ++i)
    out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  return out;
}

}  // namespace league
