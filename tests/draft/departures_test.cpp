#include "draft/departures.h"

#include <gtest/gtest.h>

#include "scripted_host.h"
#include "scripted_random.h"

namespace test {
namespace {

std::string Player(int overall, int age) {
  const std::string r = std::to_string(overall);
  return "P" + r + "," + "CF," + r + "," + r + "," + r + "," + r + "," + r + "," +
         std::to_string(age) + ",Y";
}

TEST(RetirementScan, AgesDecideTheChanceAndTheFirstRetireeEndsTheScan) {
  struct Case {
    std::vector<int> ages;
    std::vector<int> draws;
    std::optional<size_t> retiree;
    std::vector<int> bounds;
  };
  const Case cases[] = {
      {{30, 20}, {}, std::nullopt, {}},  // 30 and under: no draw
      {{31}, {3}, 0, {10}},              // 31: 3 in 10
      {{31}, {4}, std::nullopt, {10}},
      {{34, 22}, {4}, std::nullopt, {10}},
      {{35}, {8}, 0, {10}},  // 35 and over: 8 in 10
      {{29, 40}, {9}, std::nullopt, {10}},
      {{36, 36}, {1}, 0, {10}},  // the second gets no draw
      {{36, 36}, {9, 2}, 1, {10, 10}},
  };
  ScriptedHost host;
  for (const Case& c : cases) {
    ScriptedRandom random;
    for (int draw : c.draws) random.Add(draw);
    std::vector<std::string> roster;
    for (int age : c.ages) roster.push_back(Player(80, age));
    EXPECT_EQ(draft::RetirementScan(host, roster), c.retiree);
    EXPECT_EQ(random.bounds, c.bounds);
  }
}

TEST(ReleaseRow, TheLowestAgedTwentyFiveOrOverBelowTheEighthElseTheLast) {
  struct Case {
    std::vector<int> lastAges;  // ages of the weakest rows, best first
    size_t size;
    std::optional<size_t> released;
  };
  const Case cases[] = {
      {{22, 30, 23}, 11, 9},
      {{26, 22, 23}, 11, 8},
      {{22, 23, 24}, 11, 10},
      {{22, 23, 25}, 11, 10},
      {{30}, 8, 7},                  // a roster of eight loses its last
      {{22, 23}, 9, 8},              // of nine, row 8 whatever the ages
      {{25, 20, 21, 22}, 5, 1},      // a short roster scans on up to the top
      {{20, 21, 22, 23, 24}, 5, 4},  // and, all under 25, loses its last
      {{}, 0, std::nullopt},
  };
  ScriptedHost host;
  for (const Case& c : cases) {
    std::vector<std::string> roster;
    for (size_t i = 0; i < c.size; ++i) {
      const size_t fromEnd = c.size - i;
      const int age = fromEnd <= c.lastAges.size() ? c.lastAges[c.lastAges.size() - fromEnd] : 30;
      roster.push_back(Player(90 - static_cast<int>(i), age));
    }
    std::reverse(roster.begin(), roster.end());  // the scan sorts them first
    EXPECT_EQ(draft::ReleaseRow(host, roster), c.released) << c.size;
    if (c.released) {
      const std::string expected = "P" + std::to_string(90 - static_cast<int>(*c.released));
      EXPECT_TRUE(roster[*c.released].starts_with(expected + ","));
    }
  }
}

}  // namespace
}  // namespace test
