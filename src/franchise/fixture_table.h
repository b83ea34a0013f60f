#pragma once
// The fixed ten-week table: each week's three fixtures as (home, visitor)
// positions in a league's team list, the same for every league. Weeks 6 to
// 10 repeat weeks 1 to 5 with the same home sides.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "league/tuning.h"

namespace franchise {

using Fixture = std::pair<int, int>;
// Every team plays once a week, and meets each of the others once in the
// table's weeks.
using WeekFixtures = std::array<Fixture, league::kLeagueSize / 2>;

inline constexpr std::array<WeekFixtures, league::kLeagueSize - 1> kFixtureTable = {{
    {{{2, 1}, {3, 0}, {4, 5}}},
    {{{3, 4}, {0, 1}, {2, 5}}},
    {{{0, 4}, {2, 3}, {1, 5}}},
    {{{4, 1}, {5, 3}, {0, 2}}},
    {{{5, 0}, {1, 3}, {4, 2}}},
}};

// The number (1 to 10) of a week caption, compared as exact text; none for
// "Off Season", "Draft" or anything else.
std::optional<int> WeekNumber(std::string_view caption);

inline const WeekFixtures& FixturesOfWeek(int week) {
  return kFixtureTable[(week - 1) % static_cast<int>(kFixtureTable.size())];
}

}  // namespace franchise
