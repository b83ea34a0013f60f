/*
 * Checks the shared helpers: RandomInt's range and variety, ContainsText's one-based substring
 * rule, Delay's wait on a ScriptedHost clock, and the text readers LeadingNumber, LeadingInt,
 * RoundHalfEven and TitleCase. LeadingInt rounds halves to even and clamps to plus or minus
 * kNumberLimit, while LeadingNumber keeps the fraction. Both stop at the first character that
 * cannot continue a plain decimal, so exponents are not read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "league/basic_text.h"
#include "league/delay.h"
#include "league/random.h"
#include "scripted_host.h"

namespace {

TEST(RandomInt, BoundsOfOneAndZeroGiveOne) {
  for (int i = 0; i < 1000; ++i) {
    // Bounds of 1 and 0 both always give 1, so draws start at 1 and a zero bound still gives a
    // value.
    EXPECT_EQ(league::RandomInt(1), 1);
    EXPECT_EQ(league::RandomInt(0), 1);
  }
}

TEST(RandomInt, StaysWithinItsBoundAndReachesBothEnds) {
  std::set<int> seen;
  // A thousand draws from a bound of 2 must reach both 1 and 2.
  for (int i = 0; i < 1000; ++i) seen.insert(league::RandomInt(2));
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  for (int i = 0; i < 10000; ++i) {
    int draw = league::RandomInt(30);
    ASSERT_GE(draw, 1);
    ASSERT_LE(draw, 30);
  }
}

TEST(RandomInt, QuickCallsVary) {
  // One generated team's worth of draws within one clock tick.
  std::set<int> seen;
  for (int i = 0; i < 77; ++i) seen.insert(league::RandomInt(30));
  // More than ten distinct values among 77 draws shows quick repeated calls do not return one
  // value.
  EXPECT_GT(seen.size(), 10u);
}

TEST(ContainsText, FollowsTheExactSubstringRule) {
  struct Case {
    int start;
    const char* text;
    const char* find;
    bool expected;
  };
  // Start is one-based: at 2, RF finds F but not R. An empty find matches inside non-empty text,
  // but not at start 3 past the end and never in empty text. Matching is case-sensitive.
  const Case cases[] = {
      {1, "RF", "F", true},  {1, "rf", "RF", false}, {1, "", "", false},
      {1, "", "F", false},   {1, "RF", "", true},    {2, "RF", "R", false},
      {2, "RF", "F", true},  {3, "RF", "", false},   {1, "(1-0-0) A", "-", true},
      {1, "LD", "LD", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(league::ContainsText(c.start, c.text, c.find), c.expected)
        << c.start << " '" << c.text << "' '" << c.find << "'";
}

TEST(Delay, ZeroOrEmptyReturnsAtOnce) {
  test::ScriptedHost host;
  host.Queue([] { FAIL() << "nothing should run"; });
  league::Delay(host, "0");
  league::Delay(host, "");
  league::Delay(host, "abc");
  // The queued action is still waiting, so zero, empty and non-numeric delays returned without
  // running host events.
  EXPECT_EQ(host.actions.size(), 1u);
}

TEST(Delay, OneSecondLetsAClickRunMeanwhile) {
  test::ScriptedHost host;
  host.clock = 1000;
  // With the clock stepping 0.25 at a time, the one-second wait ends exactly at 1001 and the
  // queued click runs meanwhile.
  host.clockStep = 0.25;
  bool clicked = false;
  host.Queue([&] { clicked = true; });
  league::Delay(host, "1");
  EXPECT_TRUE(clicked);
  EXPECT_DOUBLE_EQ(host.clock, 1001);
}

TEST(Delay, AcrossMidnightEndsAfterTheGivenTime) {
  test::ScriptedHost host;
  host.clock = 86399.5;
  host.clockStep = 0.25;
  league::Delay(host, "1.5");
  // The clock wraps past 86400 to 0, and the wait still ends at 1.0, one and a half seconds after
  // it began.
  EXPECT_DOUBLE_EQ(host.clock, 1.0);
}

TEST(BasicText, LeadingNumberAndRounding) {
  EXPECT_EQ(league::LeadingNumber("12abc"), 12);
  EXPECT_EQ(league::LeadingNumber(""), 0);
  EXPECT_EQ(league::LeadingNumber("-1.5"), -1.5);
  // Halves go to the even neighbour: 82.5 to 82, 85.5 to 86, -2.5 to -2.
  EXPECT_EQ(league::RoundHalfEven(82.5), 82);
  EXPECT_EQ(league::RoundHalfEven(85.5), 86);
  EXPECT_EQ(league::RoundHalfEven(-2.5), -2);
  EXPECT_EQ(league::TitleCase("MCDONALD"), "Mcdonald");
  // Numbers from edited files stay within bounds, so sums never overflow.
  EXPECT_EQ(league::LeadingInt("99999999999"), league::kNumberLimit);
  EXPECT_EQ(league::LeadingInt(std::string(400, '9')), league::kNumberLimit);
  EXPECT_EQ(league::LeadingInt("-99999999999"), -league::kNumberLimit);
  // A lone sign gives 0, .5 gives 0 because 0.5 rounds to even, a plus sign and leading spaces are
  // allowed, and 7.5 rounds to 8.
  for (auto [text, value] : {std::pair{"-", 0}, {".5", 0}, {"+5", 5}, {" 12", 12}, {"7.5x", 8}})
    EXPECT_EQ(league::LeadingInt(text), value) << text;
}

TEST(BasicText, LeadingNumberAgreesAcrossPlainAndGeneralForms) {
  struct Case {
    const char* text;
    double number;
    int whole;
  };
  const Case cases[] = {
      {"007", 7, 7},
      {"+7", 7, 7},
      {" \t42,Y", 42, 42},
      {"12.", 12, 12},
      {"12.5", 12.5, 12},
      {"13.5", 13.5, 14},
      {"-13.5x", -13.5, -14},
      {"1e5", 1, 1},
      {"+.5", 0.5, 0},
      {"-x", 0, 0},
      {"999999999999999", 999999999999999, league::kNumberLimit},
      // Past fifteen digits the value is the nearest double, not the digits.
      {"9007199254740993", 9007199254740992, league::kNumberLimit},
      {"-12345678901234567890", -12345678901234567890.0, -league::kNumberLimit},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(league::LeadingNumber(c.text), c.number) << c.text;
    // Each text is read both ways: 12.5 keeps its fraction but rounds to 12, 13.5 to 14, and 1e5
    // reads only the 1.
    EXPECT_EQ(league::LeadingInt(c.text), c.whole) << c.text;
  }
  // Negative zero keeps its sign bit.
  EXPECT_TRUE(std::signbit(league::LeadingNumber("-0")));
}

}  // namespace
