#include "match/game_simulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "league/player_record.h"
#include "league/random.h"
#include "match_fixtures.h"
#include "scripted_host.h"
#include "scripted_random.h"
#include "seeded_random.h"

namespace {

using match::Code;
using matchtest::FakeLinks;
using matchtest::Lineup;
using matchtest::Records;
using matchtest::Roster;

// Answers each draw by its bound, for matches too long to script draw by draw.
class DrawsByBound : public league::RandomSource {
 public:
  explicit DrawsByBound(std::map<int, int> answers) : answers_(std::move(answers)) {
    league::InstallRandomSource(this);
  }
  ~DrawsByBound() override { league::InstallRandomSource(nullptr); }
  int Draw(int maxValue) override { return answers_.at(maxValue); }

 private:
  std::map<int, int> answers_;
};

// The home side wins every face-off, passes once and scores: a goal every
// third step.
const std::map<int, int> kHomeScoresAlways = {{2, 1}, {6, 1}, {100, 1}, {110, 110}, {105, 105}};
// Where a pass goes from each code a match can leave the puck at, when every
// draw is 1.
const std::map<Code, Code> kFirstPassFrom = {{Code::RF, Code::CF},
                                             {Code::CF, Code::RF},
                                             {Code::LF, Code::CF},
                                             {Code::RD, Code::LF},
                                             {Code::LD, Code::LF}};

class SimulationTest : public ::testing::Test {
 protected:
  test::ScriptedHost host;
  FakeLinks links;
  match::GameSimulation simulation{host, links};
};

TEST_F(SimulationTest, LineupsAreTheLeadLinesInRosterOrder) {
  simulation.SimScore1 = 4;
  simulation.SimScore2 = 2;
  std::vector<std::string> odd = Roster("Away");
  odd.push_back(matchtest::Player("Odd Away", "GO", 50, 50, "n"));
  simulation.LoadSimTeams(Roster("Home"), odd);
  EXPECT_EQ(Records(simulation.engine().Line1Stats()), Lineup("Home"));
  EXPECT_EQ(Records(simulation.engine().Line2Stats()), Lineup("Away"));
  EXPECT_EQ(simulation.SimScore1, 0);
  EXPECT_EQ(simulation.SimScore2, 0);
  EXPECT_EQ(host.doEventsCalls, 23);  // after every roster item
}

TEST_F(SimulationTest, MatchIsOneFaceOffAndSixHundredStepsAndLeavesTheScore) {
  DrawsByBound draws(kHomeScoresAlways);
  simulation.LoadSimTeams(Roster("Home"), Roster("Away"));
  host.doEventsCalls = 0;
  simulation.SimGame();
  // Steps 2, 5, ..., 599 score.
  EXPECT_EQ(simulation.SimScore1, 200);
  EXPECT_EQ(simulation.SimScore2, 0);
  EXPECT_EQ(links.scores, (std::vector<std::pair<int, int>>{{200, 0}}));
  EXPECT_EQ(host.doEventsCalls, 600);
}

// A first match that scores leaves the puck at some code: the next fixture
// starts at 0-0, and its first pass starts from that code.
TEST_F(SimulationTest, NextFixtureStartsAtNilButWhereThePuckWasLeft) {
  const match::MatchEngine& engine = simulation.engine();
  {
    test::SeededRandom draws;
    simulation.LoadSimTeams(Roster("Home"), Roster("Away"));
    simulation.SimGame();
  }
  const auto [home, visitor] = links.scores.back();
  ASSERT_GT(home + visitor, 0);
  const Code left = engine.PuckPosition;
  ASSERT_TRUE(kFirstPassFrom.contains(left)) << match::TextOf(left);

  simulation.LoadSimTeams(Roster("Other"), Roster("Away"));
  EXPECT_EQ(simulation.SimScore1, 0);
  EXPECT_EQ(simulation.SimScore2, 0);
  // Every draw 1: the home centre wins the face-off and the first step is
  // one pass, seen by the screens that run after it.
  test::ScriptedRandom draws;
  draws.fallback = 1;
  Code firstPassTo = Code::Empty;
  host.Queue([&] { firstPassTo = engine.PuckPosition; });
  simulation.SimGame();
  EXPECT_EQ(match::TextOf(firstPassTo), match::TextOf(kFirstPassFrom.at(left)));
}

// Both sides drawn alike, so over many matches the home and the visitor
// goals must agree within sampling error, and both sides must score. The
// teams and the matches draw from one fixed seed, so every run is the same.
TEST_F(SimulationTest, ManyMatchesOfGeneratedTeamsFavourNeitherSide) {
  test::SeededRandom draws;
  auto generate = [](const std::string& club) {
    std::vector<std::string> roster;
    league::CurrentPlayer current;
    for (const char* position : {"GO", "LD", "RD", "LF", "CF", "RF"}) {
      league::GenPlayer(position, false, current);
      roster.push_back(
          "Player " + club + "," + position + "," + std::to_string(current.CurOverall) + "," +
          std::to_string(current.CurPassing) + "," + std::to_string(current.CurShooting) + "," +
          std::to_string(current.CurDefense) + "," + std::to_string(current.CurAgility) + "," +
          std::to_string(current.CurAge) + ",N");
    }
    return roster;
  };
  constexpr int kMatches = 3000;
  double homeGoals = 0, visitorGoals = 0, sum = 0, sumOfSquares = 0;
  for (int i = 0; i < kMatches; ++i) {
    simulation.LoadSimTeams(generate("Home"), generate("Away"));
    simulation.SimGame();
    const double difference = simulation.SimScore1 - simulation.SimScore2;
    homeGoals += simulation.SimScore1;
    visitorGoals += simulation.SimScore2;
    sum += difference;
    sumOfSquares += difference * difference;
  }
  EXPECT_GT(homeGoals, kMatches);
  EXPECT_GT(visitorGoals, kMatches);
  const double mean = sum / kMatches;
  const double deviation = std::sqrt((sumOfSquares - sum * mean) / (kMatches - 1));
  EXPECT_LT(std::abs(mean), 4 * deviation / std::sqrt(kMatches))
      << "home " << homeGoals / kMatches << " visitor " << visitorGoals / kMatches;
}

}  // namespace
