/*
 * Runs the franchise screen's TrainThem over one roster record, or a whole roster, with a
 * ScriptedRandom that feeds each draw and records the bound of every draw asked for. Each case
 * checks the trained records, the run of bounds and the team file written to disk. The first test
 * shows how the line flag and the age choose which draws are made and how much a rating moves. The
 * second shows that only the team named like the user's keeps its lines.
 */
#include <algorithm>

#include "franchise_fixture.h"
#include "league/player_record.h"
#include "scripted_random.h"

namespace test {
namespace {

class TrainingTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
  std::filesystem::path file = folder.league("Rank C") / "Mine Team";
};

// Each record reads name, position, five ratings, age and line flag (Y training line, N lead
// line). For a training-line skater, the bounds are 100 for the chance, then 5, then an amount
// bound set by age: 4 at 20 and 24, 2 at 25 and 27, 3 at 30. At 28 and 29 no amount is drawn at
// all.
TEST_F(TrainingTest, DrawsInOrderAndChangesRatingsByAge) {
  struct Case {
    const char* what;
    const char* record;
    const char* week;
    std::vector<int> draws;
    std::vector<int> bounds;
    const char* expected;
  };
  // The chance draw wins at or below a threshold. A lead-line goalie wins with 20 and loses with
  // 21. A 24-year-old wins with 65, and a 22-year-old loses with 66.
  const Case cases[] = {
      {"lead-line skater",
       "A,CF,80,80,80,80,80,22,N",
       "Week 3",
       {},
       {},
       "A,CF,80,80,80,80,80,22,N"},
      {"lead-line goalie wins 20 in 100",
       "G,GO,80,80,80,80,80,22,N",
       "Week 3",
       {20, 2, 3},
       {100, 2, 4},
       "G,GO,82,80,80,83,80,22,N"},
      {"lead-line goalie loses the draw",
       "G,GO,80,80,80,80,80,22,N",
       "Week 3",
       {21},
       {100},
       "G,GO,80,80,80,80,80,22,N"},
      {"24: up to 4",
       "A,CF,80,80,80,80,80,24,Y",
       "Week 3",
       {65, 2, 4},
       {100, 5, 4},
       "A,CF,81,80,84,80,80,24,Y"},
      {"25: up to 2",
       "A,CF,80,80,80,80,80,25,Y",
       "Week 3",
       {1, 5, 2},
       {100, 5, 2},
       "A,CF,81,80,80,80,82,25,Y"},
      {"27: up to 2",
       "A,LD,80,80,80,80,80,27,Y",
       "Week 3",
       {1, 4, 1},
       {100, 5, 2},
       "A,LD,80,80,80,81,80,27,Y"},
      {"28: no amount drawn",
       "A,CF,80,80,80,80,80,28,Y",
       "Week 3",
       {50, 1},
       {100, 5},
       "A,CF,80,80,80,80,80,28,Y"},
      {"29: no amount drawn",
       "A,CF,80,80,80,80,80,29,Y",
       "Week 3",
       {50, 3},
       {100, 5},
       "A,CF,80,80,80,80,80,29,Y"},
      {"30: down by up to 3",
       "A,RD,80,80,80,80,80,30,Y",
       "Week 3",
       {10, 4, 3},
       {100, 5, 3},
       "A,RD,79,80,80,77,80,30,Y"},
      {"training draw lost",
       "A,CF,80,80,80,80,80,22,Y",
       "Week 3",
       {66},
       {100},
       "A,CF,80,80,80,80,80,22,Y"},
      {"98 + 4 stops at 99",
       "A,CF,93,98,90,90,90,20,Y",
       "Week 3",
       {1, 1, 4},
       {100, 5, 4},
       "A,CF,93,99,90,90,90,20,Y"},
      {"training-line goalie: both draws",
       "G,GO,80,80,80,80,80,20,Y",
       "Week 3",
       {1, 2, 1, 5, 1, 2},
       {100, 5, 4, 100, 2, 4},
       "G,GO,81,82,81,80,80,20,Y"},
      {"week 10: trains by the old age, then ages",
       "A,CF,80,80,80,80,80,24,Y",
       "Week 10",
       {1, 2, 4},
       {100, 5, 4},
       "A,CF,81,80,84,80,80,25,Y"},
      {"week 10 ages the lead line too",
       "A,CF,80,80,80,80,80,29,N",
       "Week 10",
       {},
       {},
       "A,CF,80,80,80,80,80,30,N"},
  };
  screen.TeamName.setCaption("Mine Team");  // the user's lines are kept as they are
  for (const Case& c : cases) {
    // A fresh ScriptedRandom for each case, so its bounds hold only this case's draws.
    ScriptedRandom random;
    for (int draw : c.draws) random.Add(draw);
    screen.NextWeek.setCaption(c.week);
    std::vector<std::string> team = {c.record};
    screen.TrainThem(team, file);
    EXPECT_FALSE(screen.step().Commit());
    EXPECT_EQ(team, std::vector<std::string>{c.expected}) << c.what;
    // Comparing the bounds proves that no draw beyond the scripted ones was asked for; the
    // lead-line skater asks for none.
    EXPECT_EQ(random.bounds, c.bounds) << c.what;
    // TrainThem writes the trained lines back, so the file on disk matches the in-memory team.
    EXPECT_EQ(GameFolder::Lines(file), team) << c.what;
  }
}

TEST_F(TrainingTest, OnlyTheTeamNamedLikeTheUsersKeepsItsLines) {
  // The training-line centre is better than the lead line's: new lines swap them.
  std::vector<std::string> roster = Roster("C0", 80);
  // Index 9 is put on the training line (flag Y) with ratings of 90, against the lead line's 80s.
  roster[9] = "Better,CF,90,90,90,90,90,29,Y";
  ScriptedRandom random;
  random.fallback = 100;  // nobody trains
  struct Case {
    const char* user;
    bool kept;
  };
  // A user named like a folder on the team's path is not this team.
  for (Case c : {Case{"Rank", false}, Case{"C0", false}, Case{"C0 Team", true}}) {
    // Only the exact folder name "C0 Team" counts. "Rank" matches just part of the rank folder's
    // name, and "C0" just a prefix of the team's name, so both get rebuilt lines.
    screen.TeamName.setCaption(c.user);
    std::vector<std::string> team = roster;
    screen.TrainThem(team, folder.league("Rank C") / "C0 Team");
    EXPECT_FALSE(screen.step().Commit());
    auto better = std::find_if(team.begin(), team.end(),
                               [](const std::string& r) { return r.starts_with("Better,"); });
    ASSERT_NE(better, team.end());
    // Kept lines leave Better on the training line (Y). Rebuilt lines move it to the lead line
    // (N).
    EXPECT_EQ(league::GetPlayerField(*better, league::Field::Training), c.kept ? "Y" : "N")
        << c.user;
  }
}

}  // namespace
}  // namespace test
