// "Sim": the week step repeated up to a week the user names, every fixture
// played silently, until that week is reached or "Cancel" is pressed.
#include <charconv>
#include <cmath>
#include <limits>

#include "franchise/fixture_table.h"
#include "franchise/franchise_screen.h"
#include "ui/busy_while.h"
#include "ui/host.h"

namespace franchise {
namespace {

// The season's last step, "Off Season", comes after week 10: a target of
// week 11 plays the season out, its end included.
constexpr int kLastTarget = 11;

// The typed answer as a whole number, rounded down: blanks around it, an
// optional sign, and digits with an optional decimal fraction ("05", "7.9",
// "-0.5", ".5"). None for anything else, and for a number no week could
// ever be, so no conversion overflows.
std::optional<int> TypedWeek(std::string_view answer) {
  const auto first = answer.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  answer = answer.substr(first, answer.find_last_not_of(" \t") - first + 1);
  const bool negative = answer.front() == '-';
  if (negative || answer.front() == '+') answer.remove_prefix(1);
  bool digit = false;
  bool point = false;
  for (char c : answer) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (c == '.' && !point)
      point = true;
    else
      return std::nullopt;
  }
  if (!digit) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
  if (error != std::errc() || end != answer.data() + answer.size()) return std::nullopt;
  value = std::floor(negative ? -value : value);
  if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
    return std::nullopt;
  return static_cast<int>(value);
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
