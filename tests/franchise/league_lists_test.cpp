/*
 * Checks how GenSchedule and LoadNewTeams fill the league lists from the team folders: the Rank
 * vectors of names, the StatRank list boxes of "(W-L-T) name" rows, the user's league in MyRank,
 * and the week caption. GenSchedule restarts at week 1 with zeroed rows, empty Team1 and Team2,
 * and the week-1 opponent loaded. LoadNewTeams keeps the week and clears the last result. An
 * emptied folder gives empty lists through both calls.
 */
#include "franchise_fixture.h"

namespace test {
namespace {

class LeagueListsTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
};

TEST_F(LeagueListsTest, GenScheduleStartsAFreshSeason) {
  WriteLeagues();
  screen.TeamName.setCaption("F2 Team");
  screen.NextWeek.setCaption("Week 7");
  screen.Team1 = {"x"};
  screen.Team2 = {"y"};
  screen.GenSchedule();

  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
  // The names come back in file-name order, six per league.
  EXPECT_EQ(screen.RankC, (std::vector<std::string>{"C0 Team", "C1 Team", "C2 Team", "C3 Team",
                                                    "C4 Team", "C5 Team"}));
  EXPECT_EQ(screen.StatRankC.items(),
            (std::vector<std::string>{"(0-0-0) C0 Team", "(0-0-0) C1 Team", "(0-0-0) C2 Team",
                                      "(0-0-0) C3 Team", "(0-0-0) C4 Team", "(0-0-0) C5 Team"}));
  EXPECT_TRUE(screen.Team1.empty());
  EXPECT_TRUE(screen.Team2.empty());
  // Week 1 pairs position 2 with position 1: the opponent's roster is loaded.
  EXPECT_EQ(screen.OppTeam.caption(), "F1 Team");
  // The opponent's roster and overall are 70 plus its position, as WriteLeagues wrote them.
  EXPECT_EQ(screen.tempList, Roster("F1 Team", 71));
  EXPECT_EQ(screen.OppOverall.caption(), "71");
}

TEST_F(LeagueListsTest, LoadNewTeamsFindsTheUsersLeagueAndKeepsTheWeek) {
  WriteLeagues();
  WriteTeam("Rank C", "My Team");
  screen.TeamName.setCaption("My Team");
  screen.NextWeek.setCaption("Week 5");
  screen.LooseOrWin.setCaption("You won 3 - 1");
  screen.Label19.setCaption("vs X");
  screen.LoadNewTeams();
  EXPECT_EQ(screen.MyRank.caption(), "Rank C");
  EXPECT_EQ(screen.NextWeek.caption(), "Week 5");
  EXPECT_EQ(screen.LooseOrWin.caption(), "");
  EXPECT_EQ(screen.Label19.caption(), "");
  // WriteLeagues gives Rank C six teams; the user's extra file makes seven.
  EXPECT_EQ(screen.RankC.size(), 7u);
}

TEST_F(LeagueListsTest, LoadNewTeamsMatchesTheNameExactly) {
  WriteLeagues();
  WriteTeam("Rank B", "my team");
  screen.TeamName.setCaption("My Team");
  screen.MyRank.setCaption("Rank D");
  screen.LoadNewTeams();
  // A name that differs only in case matches nothing, so MyRank keeps its earlier value.
  EXPECT_EQ(screen.MyRank.caption(), "Rank D");
}

TEST_F(LeagueListsTest, AnEmptyFolderGivesEmptyLists) {
  WriteLeagues();
  for (const std::string& name : ui::ListFiles(folder.league("Rank B")))
    std::filesystem::remove(folder.league("Rank B") / name);
  screen.LoadNewTeams();
  EXPECT_TRUE(screen.RankB.empty());
  EXPECT_EQ(screen.StatRankB.count(), 0);
  screen.GenSchedule();
  EXPECT_TRUE(screen.RankB.empty());
  EXPECT_EQ(screen.StatRankB.count(), 0);
}

}  // namespace
}  // namespace test
