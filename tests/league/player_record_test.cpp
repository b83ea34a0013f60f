#include "league/player_record.h"

#include <gtest/gtest.h>

#include "scripted_random.h"

namespace {

using league::Field;
using league::GetPlayerField;
using league::UpdatePlayerField;

constexpr const char* kJohn = "John Johnson,CF,85,80,90,70,86,22,N";

TEST(GetPlayerField, ReadsEachFieldInRecordOrder) {
  const Field fields[] = {Field::Name,    Field::Position, Field::Overall,
                          Field::Passing, Field::Shooting, Field::Defense,
                          Field::Agility, Field::Age,      Field::Training};
  const char* values[] = {"John Johnson", "CF", "85", "80", "90", "70", "86", "22", "N"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(GetPlayerField(kJohn, fields[i]), values[i]) << i;
}

TEST(GetPlayerField, EmptyShortAndLongRecords) {
  EXPECT_EQ(GetPlayerField("", Field::Name), "");
  EXPECT_EQ(GetPlayerField("John Johnson,CF,85,80,90,70,86,22", Field::Training), "");
  EXPECT_EQ(GetPlayerField("John Johnson,CF,85,80,90,70,86,22,", Field::Training), "");
  EXPECT_EQ(GetPlayerField("A,GO,80,80,80,80,80,20,Y,extra", Field::Training), "Y");
}

TEST(UpdatePlayerField, AddsAmountsCapsAndRecomputesOverall) {
  struct Case {
    const char* record;
    Field field;
    const char* value;
    const char* expected;
  };
  const Case cases[] = {
      // Passing 98 + 3 stops at 99; the forward's Overall follows (99+90+86)/3.
      {"A B,CF,85,98,90,70,86,22,N", Field::Passing, "3", "A B,CF,92,99,90,70,86,22,N"},
      // No floor: 3 - 5 gives -2; the goalie's mean (-2+84)/2 is 41.
      {"A B,GO,44,3,90,84,86,22,N", Field::Passing, "-5", "A B,GO,41,-2,90,84,86,22,N"},
      // The amount is rounded down: 1.7 adds 1, -1.5 takes 2.
      {kJohn, Field::Shooting, "1.7", "John Johnson,CF,86,80,91,70,86,22,N"},
      {kJohn, Field::Shooting, "-1.5", "John Johnson,CF,85,80,88,70,86,22,N"},
      // Agility counts for a forward like any other rating: (80+90+84)/3 = 84.67.
      {kJohn, Field::Agility, "-2", "John Johnson,CF,85,80,90,70,84,22,N"},
      {kJohn, Field::Age, "1", "John Johnson,CF,85,80,90,70,86,23,N"},
      // Numbers from an edited file are held to a million, never overflowing.
      {"A B,CF,85,80,90,70,86,2147483647,N", Field::Age, "99999999999",
       "A B,CF,85,80,90,70,86,2000000,N"},
      // Setting the flag also mends an Overall that disagreed with the ratings.
      {kJohn, Field::Training, "Y", "John Johnson,CF,85,80,90,70,86,22,Y"},
      {"John Johnson,CF,50,80,90,70,86,22,N", Field::Training, "Y",
       "John Johnson,CF,85,80,90,70,86,22,Y"},
      // Any field caps every rating above 99, even one the key does not name.
      {"A B,LD,0,80,120,90,100,22,N", Field::Name, "x", "A B,LD,90,80,99,90,99,22,N"},
      // Goalie halves go to the even neighbour.
      {"A B,GO,0,84,50,84,50,30,N", Field::Passing, "1", "A B,GO,84,85,50,84,50,30,N"},
      {"A B,GO,0,85,50,85,50,30,N", Field::Passing, "1", "A B,GO,86,86,50,85,50,30,N"},
      // A defenseman's Shooting does not count: (80+90+70)/3 = 80.
      {"A B,RD,80,80,60,90,70,25,Y", Field::Shooting, "30", "A B,RD,80,80,90,90,70,25,Y"},
      // An unknown position keeps its Overall.
      {"A B,XX,12,80,80,80,80,25,Y", Field::Passing, "1", "A B,XX,12,81,80,80,80,25,Y"},
      {"", Field::Passing, "1", ""},
      {"A B,CF,80,80,80", Field::Passing, "1", "A B,CF,80,80,80"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UpdatePlayerField(c.record, c.field, c.value), c.expected)
        << c.record << " " << c.value;
}

TEST(GenPlayer, DrawsInRecordOrderFromTheBase) {
  test::ScriptedRandom random{1, 30, 10, 20, 7};
  league::CurrentPlayer current;
  league::GenPlayer("LD", false, current);
  EXPECT_EQ(random.bounds, (std::vector<int>{30, 30, 30, 30, 7}));
  EXPECT_EQ(current.CurPassing, 99);
  EXPECT_EQ(current.CurShooting, 70);
  EXPECT_EQ(current.CurDefense, 90);
  EXPECT_EQ(current.CurAgility, 80);
  EXPECT_EQ(current.CurAge, 18);
  EXPECT_EQ(current.CurOverall, 90);  // (90 + 99 + 80) / 3 = 89.67

  random.Add({1, 30, 1, 30, 1});
  league::GenPlayer("GO", true, current);
  EXPECT_EQ(current.CurPassing, 94);
  EXPECT_EQ(current.CurShooting, 65);
  EXPECT_EQ(current.CurAge, 24);
  EXPECT_EQ(current.CurOverall, 94);
}

TEST(GenPlayer, UnknownCodeKeepsTheOverallAndTouchesNoText) {
  test::ScriptedRandom random{5, 5, 5, 5, 5};
  league::CurrentPlayer current;
  current.CurOverall = 42;
  current.CurName = "Kept";
  league::GenPlayer("go", false, current);
  EXPECT_EQ(current.CurOverall, 42);
  EXPECT_EQ(current.CurPassing, 95);
  EXPECT_EQ(current.CurName, "Kept");
}

}  // namespace
