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

// The first nine fields of a record, and what follows them (from the comma
// after the ninth, for a record with more), all viewed in place. False for a
// record of fewer than nine fields.
bool SplitRecord(std::string_view record, std::array<std::string_view, kFieldCount>& fields,
                 std::string_view& rest) {
  size_t start = 0;
  for (int i = 0; i + 1 < kFieldCount; ++i) {
    const size_t comma = record.find(',', start);
    if (comma == std::string_view::npos) return false;
    fields[i] = record.substr(start, comma - start);
    start = comma + 1;
  }
  const size_t end = std::min(record.find(',', start), record.size());
  fields[kFieldCount - 1] = record.substr(start, end - start);
  rest = record.substr(end);
  return true;
}

void AppendNumber(std::string& text, int number) {
  char digits[12];
  text.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

// What LeadingInt reads back from the text of `number`.
int AsRead(int number) { return std::clamp(number, -kNumberLimit, kNumberLimit); }

bool IsAmount(Field field) { return field >= Field::Passing && field <= Field::Age; }

}  // namespace

std::string_view PlayerFieldView(std::string_view record, Field field) {
  const int index = static_cast<int>(field);
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t comma = record.find(',', start);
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
  if (record.empty()) return "";
  // Hot in every week: the fields are viewed in place and only the numbers
  // that change are written anew, straight into the one result.
  std::array<std::string_view, kFieldCount> fields;
  std::string_view rest;
  if (!SplitRecord(record, fields, rest)) return std::string(record);
  std::array<std::optional<int>, kFieldCount> numbers;

  const int index = static_cast<int>(field);
  if (IsAmount(field)) {
    const int amount = static_cast<int>(
        std::clamp(std::floor(LeadingNumber(value)), double(-kNumberLimit), double(kNumberLimit)));
    numbers[index] = LeadingInt(fields[index]) + amount;
  } else if (field == Field::Training) {
    fields[index] = value;
  }

  std::array<int, 4> ratings{};  // Passing, Shooting, Defense, Agility
  for (int i = 0; i < 4; ++i) {
    std::optional<int>& number = numbers[kPassing + i];
    int rating = number ? AsRead(*number) : LeadingInt(fields[kPassing + i]);
    if (rating > kRatingCap) number = rating = kRatingCap;
    ratings[i] = rating;
  }
  numbers[kOverall] =
      OverallByRule(fields[kPosition], ratings[0], ratings[1], ratings[2], ratings[3]);

  std::string updated;
  updated.reserve(record.size() + value.size() + 32);
  for (int i = 0; i < kFieldCount; ++i) {
    if (i > 0) updated += ',';
    if (numbers[i])
      AppendNumber(updated, *numbers[i]);
    else
      updated += fields[i];
  }
  return updated.append(rest);
}

std::optional<int> OverallByRule(std::string_view position, int passing, int shooting, int defense,
                                 int agility) {
  if (position == "GO") return RoundHalfEven((defense + passing) / 2.0);
  if (position == "LD" || position == "RD")
    return RoundHalfEven((defense + passing + agility) / 3.0);
  if (position == "LF" || position == "CF" || position == "RF")
    return RoundHalfEven((shooting + passing + agility) / 3.0);
  return std::nullopt;
}

void GenPlayer(std::string_view position, bool prospect, CurrentPlayer& current) {
  const int base = prospect ? 95 : 100;
  current.CurPassing = base - RandomInt(30);
  current.CurShooting = base - RandomInt(30);
  current.CurDefense = base - RandomInt(30);
  current.CurAgility = base - RandomInt(30);
  current.CurAge = 25 - RandomInt(7);
  if (auto overall = OverallByRule(position, current.CurPassing, current.CurShooting,
                                   current.CurDefense, current.CurAgility))
    current.CurOverall = *overall;
}

std::string PlayerRecordOf(std::string_view name, std::string_view position,
                           const CurrentPlayer& current, std::string_view training) {
  // Hot in the default-league build: one buffer, no temporaries.
  std::string record;
  record.reserve(name.size() + position.size() + training.size() + 6 * 7);
  record.append(name).append(",").append(position);
  for (int value : {current.CurOverall, current.CurPassing, current.CurShooting, current.CurDefense,
                    current.CurAgility, current.CurAge}) {
    record += ',';
    AppendNumber(record, value);
  }
  return record.append(",").append(training);
}

}  // namespace league
