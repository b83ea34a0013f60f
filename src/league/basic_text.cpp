/*
 * Reads numbers out of record text and formats names, with a fast path for whole numbers and a
 * general scan that hands the matched span to strtod.
 */
#include "league/basic_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace league {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct PlainWhole {
  long long magnitude = 0;
  bool negative = false;
};

// The leading number when it is whole digits alone, as the files hold
// nearly always, read directly. Up to fifteen digits it is exact as a
// double, the very value strtod gives; anything else is left to the
// general rule.
std::optional<PlainWhole> ReadPlainWhole(std::string_view text) {
  constexpr size_t kExactDigits = 15;
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  PlainWhole whole;
  whole.negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const size_t first = i;
  // The loop may read one digit past fifteen so that the count below exceeds the limit: a
  // sixteen-digit number is rejected here and read by strtod instead.
  for (; i < text.size() && IsDigit(text[i]) && i - first <= kExactDigits; ++i)
    whole.magnitude = whole.magnitude * 10 + (text[i] - '0');
  const size_t digits = i - first;
  // A '.' after the digits sends "1.5" to the general rule, while "12abc" stays here as 12.
  if (digits == 0 || digits > kExactDigits || (i < text.size() && text[i] == '.'))
    return std::nullopt;
  return whole;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  if (auto whole = ReadPlainWhole(text)) {
    const double magnitude = static_cast<double>(whole->magnitude);
    return whole->negative ? -magnitude : magnitude;
  }
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, digits = true;
  }
  // Exponents are not scanned, so "1e5" gives 1; a sign or '.' with no digits, as "+" or ".",
  // gives 0, while "-.5" gives -0.5.
  if (!digits) return 0;
  return std::strtod(std::string(text.substr(start, i - start)).c_str(), nullptr);
}

int LeadingInt(std::string_view text) {
  if (auto whole = ReadPlainWhole(text)) {
    const long long value = whole->negative ? -whole->magnitude : whole->magnitude;
    return static_cast<int>(std::clamp<long long>(value, -kNumberLimit, kNumberLimit));
  }
  // Under the default rounding mode, "2.5" gives 2 and "3.5" gives 4.
  return std::clamp(RoundHalfEven(LeadingNumber(text)), -kNumberLimit, kNumberLimit);
}

int RoundHalfEven(double value) {
  constexpr double kWithinInt = 2e9;
  // Clamped to two billion first so the conversion to int cannot overflow; nearbyint follows the
  // current rounding mode, which by default rounds halves to even.
  return static_cast<int>(std::nearbyint(std::clamp(value, -kWithinInt, kWithinInt)));
}

bool ContainsText(int startPos, std::string_view text, std::string_view find) {
  // startPos past the end gives false, so ContainsText(4, "abc", "") is false while
  // ContainsText(3, "abc", "") is true.
  if (text.empty() || startPos < 1 || static_cast<size_t>(startPos) > text.size()) return false;
  return text.find(find, startPos - 1) != std::string_view::npos;
}

std::string TitleCase(std::string_view word) {
  std::string out(word);
  for (size_t i = 1; i < out.size(); ++i)
    out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[i])));
  return out;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  return text;
}

}  // namespace league
