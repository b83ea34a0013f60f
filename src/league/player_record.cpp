#include "league/player_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "league/basic_text.h"
#include "league/random.h"

namespace league {
namespace {

constexpr int kFieldCount = 9;
constexpr int kRatingCap = 99;
constexpr int kPosition = static_cast<int>(Field::Position);
constexpr int kOverall = static_cast<int>(Field::Overall);
constexpr int kPassing = static_cast<int>(Field::Passing);

std::vector<std::string> SplitAtCommas(std::string_view record) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t comma; (comma = record.find(',', start)) != std::string_view::npos; start = comma + 1)
    fields.emplace_back(record.substr(start, comma - start));
  fields.emplace_back(record.substr(start));
  return fields;
}

std::string JoinWithCommas(const std::vector<std::string>& fields) {
  std::string record;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) record += ',';
    record += fields[i];
  }
  return record;
}

bool IsAmount(Field field) { return field >= Field::Passing && field <= Field::Age; }

}  // namespace

std::string GetPlayerField(std::string_view record, Field field) {
  const int index = static_cast<int>(field);
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    size_t comma = record.find(',', start);
    if (comma == std::string_view::npos) return "";
    start = comma + 1;
  }
  return std::string(record.substr(start, record.find(',', start) - start));
}

int PlayerNumber(std::string_view record, Field field) {
  return LeadingInt(GetPlayerField(record, field));
}

std::string UpdatePlayerField(std::string_view record, Field field, std::string_view value) {
  if (record.empty()) return "";
  std::vector<std::string> fields = SplitAtCommas(record);
  if (fields.size() < kFieldCount) return std::string(record);

  const int index = static_cast<int>(field);
  if (IsAmount(field)) {
    const int amount = static_cast<int>(
        std::clamp(std::floor(LeadingNumber(value)), double(-kNumberLimit), double(kNumberLimit)));
    fields[index] = std::to_string(LeadingInt(fields[index]) + amount);
  } else if (field == Field::Training) {
    fields[index] = std::string(value);
  }

  std::array<int, 4> ratings{};  // Passing, Shooting, Defense, Agility
  for (int i = 0; i < 4; ++i) {
    int rating = LeadingInt(fields[kPassing + i]);
    if (rating > kRatingCap) fields[kPassing + i] = std::to_string(rating = kRatingCap);
    ratings[i] = rating;
  }
  if (auto overall =
          OverallByRule(fields[kPosition], ratings[0], ratings[1], ratings[2], ratings[3]))
    fields[kOverall] = std::to_string(*overall);
  return JoinWithCommas(fields);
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
    char digits[12];
    record += ',';
    record.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }
  return record.append(",").append(training);
}

}  // namespace league
