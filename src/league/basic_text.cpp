#include "league/basic_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace league {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const size_t start = i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const size_t wholeStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const size_t wholeDigits = i - wholeStart;
  // The files hold plain whole numbers nearly always: summed directly they
  // are exact below 2^53, the very value strtod gives, at a fraction of
  // its cost.
  constexpr size_t kExactDigits = 15;
  if (wholeDigits > 0 && wholeDigits <= kExactDigits && (i == text.size() || text[i] != '.')) {
    long long whole = 0;
    for (char digit : text.substr(wholeStart, wholeDigits)) whole = whole * 10 + (digit - '0');
    return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  }
  bool digits = wholeDigits > 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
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
