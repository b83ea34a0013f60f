/*
 * Checks GetNextWeek, which finds the user's team among the league lists that GenSchedule built,
 * takes its position in that league, looks up the position's partner in the fixture table for the
 * week NextWeek names, and loads the partner's name, roster and overall. Only the exact captions
 * "Week 1" to "Week 10" walk fixtures; any other caption leaves the opponent and tempList
 * untouched. The tests also check that five weeks make a round robin, and which league decides
 * when the user's name is in two.
 */
#include <set>

#include "franchise/fixture_table.h"
#include "franchise_fixture.h"

namespace test {
namespace {

class NextOpponentTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
  void SetUp() override {
    WriteLeagues();
    screen.GenSchedule();
  }
};

TEST_F(NextOpponentTest, EveryPositionMeetsItsFixtureTablePartnerEachWeek) {
  // The opponent of each position (0 to 5) in weeks 1 to 5; weeks 6 to 10 repeat them.
  const int opponent[5][6] = {
      {3, 2, 1, 0, 5, 4}, {1, 0, 5, 4, 3, 2}, {4, 5, 3, 2, 0, 1},
      {2, 4, 0, 5, 1, 3}, {5, 3, 4, 1, 2, 0},
  };
  for (int week = 1; week <= 10; ++week) {
    for (int position = 0; position < 6; ++position) {
      // Weeks 6 to 10 reuse rows 0 to 4: week 7, position 2 reads row 1 and meets position 5.
      int other = opponent[(week - 1) % 5][position];
      std::string expected = "D" + std::to_string(other) + " Team";
      screen.TeamName.setCaption("D" + std::to_string(position) + " Team");
      screen.NextWeek.setCaption("Week " + std::to_string(week));
      screen.GetNextWeek();
      EXPECT_EQ(screen.OppTeam.caption(), expected) << "week " << week << " position " << position;
      // The expected overall is 70 plus the opponent's position, as WriteLeagues wrote it.
      EXPECT_EQ(screen.tempList, Roster(expected, 70 + other));
      EXPECT_EQ(screen.OppOverall.caption(), std::to_string(70 + other));
    }
  }
}

TEST_F(NextOpponentTest, OnlyExactWeekCaptionsWalkFixtures) {
  screen.TeamName.setCaption("E0 Team");
  // Each caption differs from a valid week by case, spacing, range or kind.
  for (const char* caption : {"week 1", "Week 1 ", "Week 11", "Off Season", "Draft", ""}) {
    screen.OppTeam.setCaption("Nobody");
    screen.tempList = Roster("Mine", 77);
    screen.NextWeek.setCaption(caption);
    screen.GetNextWeek();
    EXPECT_EQ(screen.OppTeam.caption(), "Nobody") << caption;
    EXPECT_EQ(screen.OppOverall.caption(), "77") << caption;
  }
  screen.NextWeek.setCaption("Week 10");  // not "Week 1": position 0 meets 5
  screen.GetNextWeek();
  EXPECT_EQ(screen.OppTeam.caption(), "E5 Team");
}

TEST_F(NextOpponentTest, FixtureTableIsARoundRobinEveryFiveWeeks) {
  std::set<std::pair<int, int>> pairs;
  for (int week = 1; week <= 5; ++week)
    for (auto [one, two] : franchise::FixturesOfWeek(week))
      pairs.insert({std::min(one, two), std::max(one, two)});
  // Six teams make 15 distinct pairs, so five weeks of three fixtures must meet each pair exactly
  // once.
  EXPECT_EQ(pairs.size(), 15u);
}

TEST_F(NextOpponentTest, TheLastMatchingFixtureWinsLeaguesFToA) {
  // A club of "Rank A" carries the user's name too: both fixtures match, and
  // "Rank A", walked last, decides.
  std::filesystem::remove(folder.league("Rank F") / "F0 Team");
  std::filesystem::remove(folder.league("Rank A") / "A1 Team");
  WriteTeam("Rank F", "Dup Team", 90);
  WriteTeam("Rank A", "Dup Team", 90);
  screen.TeamName.setCaption("Dup Team");
  screen.GenSchedule();
  ASSERT_EQ(screen.RankF.front(), "Dup Team");  // meets position 3 in week 1
  ASSERT_EQ(screen.RankA.back(), "Dup Team");   // meets position 4
  // Rank A's position 4 is A5 Team once A1 is gone, so the opponent comes from Rank A and not from
  // Rank F's position 3.
  EXPECT_EQ(screen.OppTeam.caption(), "A5 Team");
  EXPECT_EQ(screen.tempList, Roster("A5 Team", 75));
}

}  // namespace
}  // namespace test
