/*
 * Maps a week caption to its number by exact text match against "Week 1" through "Week 10".
 */
#include "franchise/fixture_table.h"

#include <string>

namespace franchise {

std::optional<int> WeekNumber(std::string_view caption) {
  for (int week = 1; week <= 10; ++week)
    if (caption == "Week " + std::to_string(week)) return week;
  // Any other spelling, such as "week 3" or "Week 11", gives none.
  return std::nullopt;
}

}  // namespace franchise
