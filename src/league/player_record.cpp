/*
 * Reads and rewrites player records, texts of comma-separated fields. Reads find the wanted field
 * by counting commas, while UpdatePlayerFieldInPlace splits the first nine fields once, adds an
 * amount or sets the training mark, caps the four ratings at 99, recomputes Overall by the
 * position rule and rewrites only the fields that changed. GenPlayer draws a player's current
 * numbers and PlayerRecordOf writes them in record order.
 */
#include "league/player_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "league/basic_text.h"
#include "league/random.h"

namespace league {
namespace {

constexpr int kFieldCount = 9;
constexpr int kRatingCap = 99;
constexpr int kPosition = static_cast<int>(Field::Position);
constexpr int kOverall = static_cast<int>(Field::Overall);
constexpr int kPassing = static_cast<int>(Field::Passing);

// Where a field lies in its record.
struct FieldSpan {
  size_t start = 0;
  size_t size = 0;
};

// Where the first nine fields of a record lie. False for a record of fewer
// than nine fields.
bool SplitRecord(std::string_view record, std::array<FieldSpan, kFieldCount>& fields) {
  size_t start = 0;
  int found = 0;
  // Stops after eight commas; any fields past the ninth stay where they are, since the ninth span
  // ends at the next comma.
  for (size_t at = 0; at < record.size() && found + 1 < kFieldCount; ++at) {
    if (record[at] != ',') continue;
    fields[found++] = {start, at - start};
    start = at + 1;
  }
  if (found + 1 < kFieldCount) return false;
  fields[found] = {start, std::min(record.find(',', start), record.size()) - start};
  return true;
}

// The decimal text of `number`, written into `digits`.
std::string_view NumberText(int number, std::array<char, 12>& digits) {
  // Any int takes at most eleven characters, so the twelve-character buffer is always large enough
  // for to_chars.
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  return {digits.data(), static_cast<size_t>(end - digits.data())};
}

// What LeadingInt reads back from the text of `number`.
int AsRead(int number) { return std::clamp(number, -kNumberLimit, kNumberLimit); }

// Fields from Passing through Age, in the enum's order, take a value that is added to them rather
// than written.
bool IsAmount(Field field) { return field >= Field::Passing && field <= Field::Age; }

}  // namespace

std::string_view PlayerFieldView(std::string_view record, Field field) {
  const int index = static_cast<int>(field);
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t comma = record.find(',', start);
    // A record with too few commas gives an empty view, which PlayerNumber reads as 0.
    if (comma == std::string_view::npos) return {};
    start = comma + 1;
  }
  return record.substr(start, record.find(',', start) - start);
}

std::string GetPlayerField(std::string_view record, Field field) {
  return std::string(PlayerFieldView(record, field));
}

int PlayerNumber(std::string_view record, Field field) {
  return LeadingInt(PlayerFieldView(record, field));
}

std::string UpdatePlayerField(std::string_view record, Field field, std::string_view value) {
  std::string updated(record);
  UpdatePlayerFieldInPlace(updated, field, value);
  return updated;
}

void UpdatePlayerFieldInPlace(std::string& record, Field field, std::string_view value) {
  // Hot in every week: the fields are read where they lie and only those
  // that change are rewritten, mostly with text of the same length.
  std::array<FieldSpan, kFieldCount> spans;
  if (!SplitRecord(record, spans)) return;
  auto text = [&record, &spans](int i) {
    return std::string_view(record).substr(spans[i].start, spans[i].size);
  };
  std::array<std::optional<int>, kFieldCount> numbers;

  const int index = static_cast<int>(field);
  if (IsAmount(field)) {
    const int amount = static_cast<int>(
        std::clamp(std::floor(LeadingNumber(value)), double(-kNumberLimit), double(kNumberLimit)));
    // The amount is floored first: Passing "80" with value "3.9" becomes 83, and value "-0.5"
    // subtracts 1.
    numbers[index] = LeadingInt(text(index)) + amount;
  }
  std::array<int, 4> ratings{};  // Passing, Shooting, Defense, Agility
  for (int i = 0; i < 4; ++i) {
    std::optional<int>& number = numbers[kPassing + i];
    int rating = number ? AsRead(*number) : LeadingInt(text(kPassing + i));
    // A rating above 99, whether stored or reached by the amount, is written back as 99: Shooting
    // "97" plus "5" becomes 99.
    if (rating > kRatingCap) number = rating = kRatingCap;
    ratings[i] = rating;
  }
  // Overall is recomputed on each call that gets this far, from the capped ratings; a position
  // without a rule gives no number, leaving Overall as written.
  numbers[kOverall] =
      OverallByRule(text(kPosition), ratings[0], ratings[1], ratings[2], ratings[3]);

  // Back to front, so the fields before a change stay where they lie.
  for (int i = kFieldCount - 1; i >= 0; --i) {
    // Training takes the value verbatim; any other field that is not an amount ignores the value,
    // and only the recomputed numbers change.
    if (i == index && field == Field::Training) {
      record.replace(spans[i].start, spans[i].size, value);
    } else if (numbers[i]) {
      std::array<char, 12> digits;
      record.replace(spans[i].start, spans[i].size, NumberText(*numbers[i], digits));
    }
  }
}

std::optional<int> OverallByRule(std::string_view position, int passing, int shooting, int defense,
                                 int agility) {
  // A goalie with Defense 80 and Passing 75 averages 77.5, which rounds to the even 78.
  if (position == "GO") return RoundHalfEven((defense + passing) / 2.0);
  if (position == "LD" || position == "RD")
    return RoundHalfEven((defense + passing + agility) / 3.0);
  if (position == "LF" || position == "CF" || position == "RF")
    return RoundHalfEven((shooting + passing + agility) / 3.0);
  return std::nullopt;
}

void GenPlayer(std::string_view position, bool prospect, CurrentPlayer& current) {
  // Prospects start five points lower on each rating.
  const int base = prospect ? 95 : 100;
  current.CurPassing = base - RandomInt(30);
  current.CurShooting = base - RandomInt(30);
  current.CurDefense = base - RandomInt(30);
  current.CurAgility = base - RandomInt(30);
  current.CurAge = 25 - RandomInt(7);
  // An unknown position leaves CurOverall as it was.
  if (auto overall = OverallByRule(position, current.CurPassing, current.CurShooting,
                                   current.CurDefense, current.CurAgility))
    current.CurOverall = *overall;
}

std::string PlayerRecordOf(std::string_view name, std::string_view position,
                           const CurrentPlayer& current, std::string_view training) {
  // Hot in the default-league build: one buffer, no temporaries.
  std::string record;
  // The reservation is only a capacity hint; longer numbers just make the string grow.
  record.reserve(name.size() + position.size() + training.size() + 6 * 7);
  record.append(name).append(",").append(position);
  // After name and position come Overall, Passing, Shooting, Defense, Agility and Age, then the
  // training mark: nine fields, as SplitRecord expects.
  for (int value : {current.CurOverall, current.CurPassing, current.CurShooting, current.CurDefense,
                    current.CurAgility, current.CurAge}) {
    std::array<char, 12> digits;
    record.append(",").append(NumberText(value, digits));
  }
  record.append(",").append(training);
  return record;
}

}  // namespace league
