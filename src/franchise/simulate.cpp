// "Sim": the week step repeated up to a week the user names, every fixture
// played silently, until that week is reached or "Cancel" is pressed.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "franchise/fixture_table.h"
#include "franchise/franchise_screen.h"
#include "ui/busy_while.h"
#include "ui/host.h"

namespace franchise {
namespace {

// The season's last step, "Off Season", comes after week 10: a target of
// week 11 plays the season out, its end included.
constexpr int kLastTarget = 11;

// A typed decimal number: its sign, its digits without the point, and how
// many of them stand before the point once the exponent has moved it (fewer
// than none, or more than there are digits, for 1e-9 or 1e9).
struct TypedNumber {
  bool negative = false;
  std::string digits;
  long long beforePoint = 0;
};

// An exponent's optional sign and digits; beyond a billion either way it
// counts as a billion, which leaves no digit of any answer in place.
std::optional<long long> ReadExponent(std::string_view text) {
  constexpr long long kFarthest = 1'000'000'000;
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (negative || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long exponent = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    exponent = std::min(kFarthest, exponent * 10 + (c - '0'));
  }
  return negative ? -exponent : exponent;
}

// Blanks around it, an optional sign, digits with an optional decimal
// fraction and an optional exponent: "05", "7.9", "-.5", "1e9", "2.5E-1".
// None for anything else, "inf", "nan", "0x10" and "4,5" included.
std::optional<TypedNumber> ReadNumber(std::string_view answer) {
  const auto first = answer.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  answer = answer.substr(first, answer.find_last_not_of(" \t") - first + 1);
  TypedNumber number;
  number.negative = answer.front() == '-';
  if (number.negative || answer.front() == '+') answer.remove_prefix(1);
  bool point = false;
  size_t at = 0;
  for (; at < answer.size(); ++at) {
    const char c = answer[at];
    if (c >= '0' && c <= '9') {
      number.digits += c;
    } else if (c == '.' && !point) {
      point = true;
      number.beforePoint = static_cast<long long>(number.digits.size());
    } else {
      break;
    }
  }
  if (number.digits.empty()) return std::nullopt;
  if (!point) number.beforePoint = static_cast<long long>(number.digits.size());
  answer.remove_prefix(at);
  if (answer.empty()) return number;
  if (answer.front() != 'e' && answer.front() != 'E') return std::nullopt;
  const std::optional<long long> exponent = ReadExponent(answer.substr(1));
  if (!exponent) return std::nullopt;
  number.beforePoint += *exponent;
  return number;
}

// The number rounded down (toward minus infinity), held to the range of an
// int: a number of twenty digits or 1e400 is still a number, only beyond
// every schedule, and -1e9 below every week.
int RoundDown(const TypedNumber& number) {
  constexpr long long kBeyondInt = 1LL << 40;
  long long whole = 0;
  bool fraction = false;
  for (size_t i = 0; i < number.digits.size(); ++i) {
    const int digit = number.digits[i] - '0';
    if (static_cast<long long>(i) < number.beforePoint)
      whole = std::min(kBeyondInt, whole * 10 + digit);
    else
      fraction |= digit != 0;
  }
  // The zeros an exponent adds after the last digit.
  for (auto zeros = static_cast<long long>(number.digits.size());
       zeros < number.beforePoint && whole != 0 && whole < kBeyondInt; ++zeros)
    whole = std::min(kBeyondInt, whole * 10);
  const long long value = number.negative ? -whole - (fraction ? 1 : 0) : whole;
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// The typed answer as a whole number, or none when it is no number.
std::optional<int> TypedWeek(std::string_view answer) {
  const std::optional<TypedNumber> number = ReadNumber(answer);
  if (!number) return std::nullopt;
  return RoundDown(*number);
}

}  // namespace

void Franchise::Command2_Click() {
  if (NextWeek.caption() == "Off Season") {
    ui::Refuse(host(), "You can't simulate the off season!");
    return;
  }
  // A week caption the season never shows (an edited settings file) would
  // never reach the target: the loop would not end.
  const std::optional<int> current = WeekNumber(NextWeek.caption());
  if (!current) {
    ui::Refuse(host(), "The next week reads \"" + NextWeek.caption() +
                           "\", which is no week of the season, so nothing can be simulated.");
    return;
  }
  const std::optional<int> target = TypedWeek(host().InputBox("Simulate until which week?"));
  if (!target) {
    ui::Refuse(host(), "You must enter a valid number!");
    return;
  }
  if (*target <= *current) {
    ui::Refuse(host(), "You must select a week greater than your current!");
    return;
  }
  if (*target > kLastTarget) {
    ui::Refuse(host(), "You can't simulate beyond the currect schedule!");
    return;
  }

  // Nothing may close, save, rebuild or replay the franchise under a running
  // simulation: only "Cancel", "Min", the tabs and the roster lists act.
  ui::DisabledWhile simulating = WeekJob();
  ui::BusyWhile silent(SimMode);
  Command5.setVisible(true);
  const std::string targetCaption = "Week " + std::to_string(*target);
  for (;;) {
    HighButton1_Click();
    // Reached, refused or past the season's end: no messages run here, so
    // what the step leaves open (the draft) starts only after this click.
    if (NextWeek.caption() == targetCaption || !Command5.visible()) break;
    // Unthrottled, so a "Cancel" pressed late in the week is seen before
    // the next week starts.
    host().DoEventsNow();
    if (!Command5.visible()) break;
  }
  Command5.setVisible(false);
}

void Franchise::Command5_Click() { Command5.setVisible(false); }

}  // namespace franchise
