#include "match/match_engine.h"

#include <gtest/gtest.h>

#include "match_fixtures.h"
#include "scripted_random.h"

namespace {

using match::MatchEngine;
using matchtest::Lineup;
using matchtest::Name;
using matchtest::Player;
using matchtest::RecordingOutput;
using Lines = std::vector<std::string>;

// Lineup indexes of each position.
enum { kGO, kLD, kRD, kLF, kCF, kRF };

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    engine.Line1Stats = home;
    engine.Line2Stats = away;
  }

  // The home side has the puck with Cy (CF, Shooting 90) about to shoot.
  void HomeShoots() {
    engine.Possession = 1;
    engine.PuckCarrier = home[kCF];
    engine.LastPasser = "Lin Home";
    engine.PlayState = MatchEngine::kShoot;
  }

  const std::vector<std::string> home = Lineup("Home");
  const std::vector<std::string> away = Lineup("Away");
  RecordingOutput output;
  MatchEngine engine{output};
};

TEST(FillLines, ReversesBothListsAndWalksTheAttackersCount) {
  struct Case {
    int possession;
    Lines line1, line2, lineList, defList;
  };
  const Case cases[] = {
      {1, {"a", "b", "c"}, {"x", "y", "z"}, {"c", "b", "a"}, {"z", "y", "x"}},
      {2, {"a", "b", "c"}, {"x", "y", "z"}, {"z", "y", "x"}, {"c", "b", "a"}},
      {0, {"a", "b", "c"}, {"x", "y", "z"}, {}, {}},
      // A defending five against six: the missing sixth comes first, empty.
      {1,
       {"a", "b", "c", "d", "e", "f"},
       {"v", "w", "x", "y", "z"},
       {"f", "e", "d", "c", "b", "a"},
       {"", "z", "y", "x", "w", "v"}},
      // A defending seven against six: the seventh is left out.
      {1,
       {"a", "b", "c", "d", "e", "f"},
       {"t", "u", "v", "w", "x", "y", "z"},
       {"f", "e", "d", "c", "b", "a"},
       {"y", "x", "w", "v", "u", "t"}},
      {2, {"a"}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    RecordingOutput output;
    MatchEngine engine{output};
    engine.Possession = c.possession;
    engine.Line1Stats = c.line1;
    engine.Line2Stats = c.line2;
    engine.LineList = {"stale", "stale", "stale", "stale", "stale", "stale", "stale", "stale"};
    engine.DefList = engine.LineList;
    engine.FillLines();
    EXPECT_EQ(engine.LineList, c.lineList) << "possession " << c.possession;
    EXPECT_EQ(engine.DefList, c.defList) << "possession " << c.possession;
  }
}

TEST_F(EngineTest, PassFollowsTheTableAndRedrawsFromADefenseman) {
  struct Case {
    const char* from;
    std::initializer_list<int> draws;
    std::vector<int> bounds;
    const char* to;
    int receiver;
  };
  const Case cases[] = {
      {"RF", {1}, {2}, "CF", kCF},       {"RF", {2}, {2}, "LF", kLF},
      {"CF", {1}, {2}, "RF", kRF},       {"CF", {2}, {2}, "LF", kLF},
      {"LF", {1}, {2}, "CF", kCF},       {"LF", {2}, {2}, "RF", kRF},
      {"RD", {2, 1}, {2, 3}, "LF", kLF}, {"RD", {1, 2}, {2, 3}, "CF", kCF},
      {"LD", {2, 3}, {2, 3}, "RF", kRF}, {"LD", {1, 1}, {2, 3}, "LF", kLF},
  };
  for (const auto& c : cases) {
    test::ScriptedRandom random(c.draws);
    output.lines.clear();
    engine.Possession = 1;
    engine.PuckCarrier = home[kRD];
    engine.PuckPosition = c.from;
    engine.LastPasser = "Before";
    engine.PlayState = 3;
    engine.GameTick();
    EXPECT_EQ(random.bounds, c.bounds) << c.from;
    EXPECT_EQ(engine.PuckPosition, c.to) << c.from;
    EXPECT_EQ(engine.PuckCarrier, home[c.receiver]) << c.from;
    EXPECT_EQ(engine.LastPasser, "Ray Home") << c.from;
    EXPECT_EQ(output.lines, Lines{"Ray Home passes it to " + Name(home[c.receiver])}) << c.from;
    EXPECT_EQ(engine.PlayState, 2) << c.from;
  }
}

TEST_F(EngineTest, PassToACodeNobodyHoldsKeepsCarrierAndPasser) {
  test::ScriptedRandom random{1};
  engine.Possession = 1;
  engine.PuckCarrier = home[kRD];
  engine.PuckPosition = "XX";
  engine.LastPasser = "Before";
  engine.PlayState = 1;
  engine.GameTick();
  EXPECT_EQ(engine.PuckPosition, "XX");
  EXPECT_EQ(engine.PuckCarrier, home[kRD]);
  EXPECT_EQ(engine.LastPasser, "Before");
  EXPECT_TRUE(output.lines.empty());
  EXPECT_EQ(engine.PlayState, MatchEngine::kShoot);
}

TEST_F(EngineTest, FirstMatchPassesReachEveryPlayerUntilAnOutletSetsACode) {
  EXPECT_EQ(engine.Possession, 0);
  EXPECT_EQ(engine.PuckPosition, "");
  test::ScriptedRandom random{1, 2, 1, 2};
  engine.FaceOff();
  EXPECT_EQ(output.lines, Lines{"Cy Home wins the face off!"});
  EXPECT_EQ(engine.PlayState, 2);

  // The empty code is held by every record: each takes the puck in turn,
  // and the first of the lineup (last of the reversed work list) keeps it.
  for (const char* passer : {"Cy Home", "Gus Home"}) {
    output.lines.clear();
    engine.GameTick();
    const std::string from = std::string(passer) + " passes it to ";
    EXPECT_EQ(output.lines, (Lines{from + "Rex Home", from + "Cy Home", from + "Lin Home",
                                   from + "Ray Home", from + "Lou Home", from + "Gus Home"}));
    EXPECT_EQ(engine.PuckCarrier, home[kGO]);
    EXPECT_EQ(engine.PuckPosition, "");
  }
  EXPECT_EQ(engine.PlayState, MatchEngine::kShoot);
}

TEST_F(EngineTest, PassWithALoosePuckHoldsAFaceOffFirstWithTheSameDraw) {
  test::ScriptedRandom random{2, 2, 4};
  engine.Possession = 1;
  engine.PuckCarrier = "";
  engine.PuckPosition = "RF";
  engine.PlayState = 3;
  engine.GameTick();
  EXPECT_EQ(random.bounds, (std::vector<int>{2, 2, 6}));
  EXPECT_EQ(output.lines, (Lines{"Cy Away wins the face off!", "Cy Away passes it to Lin Away"}));
  EXPECT_EQ(engine.Possession, 2);
  EXPECT_EQ(engine.PuckCarrier, away[kLF]);
  EXPECT_EQ(engine.PlayState, 3);  // the face-off's 4, less this pass
}

TEST_F(EngineTest, OutletPassGoesToADefensemanFromTheGoalieAndToAForwardFromADefenseman) {
  struct Case {
    int defender;
    std::initializer_list<int> draws;
    std::vector<int> bounds;
    const char* to;
    int receiver;
  };
  const Case cases[] = {
      {kGO, {1, 3}, {2, 4}, "RD", kRD}, {kGO, {2, 1}, {2, 4}, "LD", kLD},
      {kRD, {1, 4}, {3, 4}, "RF", kRF}, {kRD, {2, 2}, {3, 4}, "CF", kCF},
      {kLD, {3, 1}, {3, 4}, "LF", kLF},
  };
  for (const auto& c : cases) {
    test::ScriptedRandom random(c.draws);
    output.lines.clear();
    // The visitor has just won the puck from a shot by the home centre.
    engine.Possession = 2;
    engine.Defender = engine.PuckCarrier = away[c.defender];
    engine.PuckPosition = "CF";
    engine.LastPasser = "Cy Home";
    engine.PlayState = MatchEngine::kOutletPassDue;
    engine.GameTick();
    const std::string passer = Name(away[c.defender]);
    EXPECT_EQ(random.bounds, c.bounds) << c.to;
    EXPECT_EQ(engine.PuckPosition, c.to);
    EXPECT_EQ(engine.PuckCarrier, away[c.receiver]) << c.to;
    EXPECT_EQ(engine.LastPasser, passer) << c.to;
    EXPECT_EQ(output.lines, Lines{passer + " passes the puck to " + Name(away[c.receiver])})
        << c.to;
    EXPECT_EQ(engine.PlayState, *(c.draws.begin() + 1)) << c.to;
  }
}

TEST_F(EngineTest, ShotEndsInEachOfItsOutcomes) {
  struct Case {
    const char* outcome;
    std::initializer_list<int> draws;
    std::vector<int> bounds;
    Lines lines;
    int playState;
    int possession;
    std::string carrier;
    std::string defender;
    std::vector<int> goals;
  };
  const Case cases[] = {
      {"no shot", {1, 91}, {2, 100}, {}, 0, 1, home[kCF], away[kRD], {}},
      // At exactly the Shooting the shot goes; at exactly the Defense the
      // defenseman steals.
      {"steal",
       {2, 90, 70},
       {2, 100, 110},
       {"Lou Away steals the puck from Cy Home"},
       -1,
       2,
       away[kLD],
       away[kLD],
       {}},
      {"goalie test failed",
       {1, 50, 81, 86},
       {2, 100, 110, 100},
       {},
       0,
       1,
       home[kCF],
       away[kGO],
       {}},
      {"save",
       {1, 50, 81, 85, 85},
       {2, 100, 110, 100, 105},
       {"Gus Away blocks a shot from Cy Home"},
       -1,
       2,
       away[kGO],
       away[kGO],
       {}},
      {"goal",
       {1, 50, 81, 85, 86},
       {2, 100, 110, 100, 105},
       {"Cy Home SCORES! Assist by: Lin Home"},
       -2,
       1,
       home[kCF],
       away[kGO],
       {1}},
  };
  for (const auto& c : cases) {
    test::ScriptedRandom random(c.draws);
    output.lines.clear();
    output.goals.clear();
    engine.Defender = "";
    HomeShoots();
    engine.GameTick();
    EXPECT_EQ(random.bounds, c.bounds) << c.outcome;
    EXPECT_EQ(output.lines, c.lines) << c.outcome;
    EXPECT_EQ(engine.PlayState, c.playState) << c.outcome;
    EXPECT_EQ(engine.Possession, c.possession) << c.outcome;
    EXPECT_EQ(engine.PuckCarrier, c.carrier) << c.outcome;
    EXPECT_EQ(engine.Defender, c.defender) << c.outcome;
    EXPECT_EQ(output.goals, c.goals) << c.outcome;
  }
}

TEST_F(EngineTest, TurnoverHandsThePuckToTheDefenderForAnOutletPass) {
  test::ScriptedRandom random{1, 50, 81, 85, 85};
  HomeShoots();
  engine.GameTick();
  EXPECT_EQ(engine.LastPasser, "Cy Home");
  EXPECT_EQ(engine.LineList.front(), away[kRF]);  // the work lists follow the puck
  EXPECT_EQ(engine.DefList.front(), home[kRF]);

  random.Add({2, 2});
  output.lines.clear();
  engine.GameTick();
  EXPECT_EQ(output.lines, Lines{"Gus Away passes the puck to Lou Away"});
  EXPECT_EQ(engine.PlayState, 2);
}

TEST_F(EngineTest, AfterAGoalTheScorersKeepThePuckUntilTheNextStepsFaceOff) {
  test::ScriptedRandom random{1, 50, 81, 85, 86};
  HomeShoots();
  engine.PuckPosition = "LD";
  engine.GameTick();
  EXPECT_EQ(engine.Possession, 1);
  EXPECT_EQ(engine.PlayState, MatchEngine::kFaceOffDue);

  random.Add({2, 6});
  output.lines.clear();
  engine.GameTick();
  EXPECT_EQ(output.lines, Lines{"Cy Away wins the face off!"});
  EXPECT_EQ(engine.Possession, 2);
  EXPECT_EQ(engine.PuckCarrier, away[kCF]);
  EXPECT_EQ(engine.PlayState, 6);
  EXPECT_EQ(engine.PuckPosition, "LD");  // a face-off leaves the code alone
}

TEST_F(EngineTest, VisitorGoalCountsForTheVisitor) {
  test::ScriptedRandom random{1, 50, 81, 85, 86};
  engine.Possession = 2;
  engine.PuckCarrier = away[kCF];
  engine.PlayState = MatchEngine::kShoot;
  engine.GameTick();
  EXPECT_EQ(output.goals, std::vector<int>{2});
}

TEST_F(EngineTest, WithoutAGoalieTheDrawnDefensemanStandsIn) {
  engine.Line2Stats = {away[kLD], away[kRD], away[kLF], away[kCF], away[kRF]};
  struct Case {
    std::initializer_list<int> draws;
    Lines lines;
    std::vector<int> goals;
  };
  const Case cases[] = {
      {{2, 1, 110, 70, 70}, {"Lou Away blocks a shot from Cy Home"}, {}},
      {{2, 1, 110, 70, 71}, {"Cy Home SCORES! Assist by: Lin Home"}, {1}},
      {{2, 1, 110, 71}, {}, {}},
  };
  for (const auto& c : cases) {
    test::ScriptedRandom random(c.draws);
    output.lines.clear();
    output.goals.clear();
    HomeShoots();
    engine.GameTick();
    EXPECT_EQ(output.lines, c.lines);
    EXPECT_EQ(output.goals, c.goals);
    EXPECT_EQ(random.left(), 0u);
  }
}

TEST_F(EngineTest, SideWithNeitherGoalieNorTheDrawnDefensemanCannotConcede) {
  engine.Line2Stats = {away[kLD], away[kLF], away[kCF], away[kRF]};
  test::ScriptedRandom random{1, 1, 1, 1};
  engine.Defender = "Kept";
  HomeShoots();
  engine.GameTick();
  EXPECT_EQ(random.bounds, (std::vector<int>{2, 100, 110, 100}));
  EXPECT_TRUE(output.goals.empty());
  EXPECT_TRUE(output.lines.empty());
  EXPECT_EQ(engine.Defender, "Kept");
  EXPECT_EQ(engine.PlayState, MatchEngine::kShoot);
}

TEST_F(EngineTest, ShotWithALoosePuckIsAFaceOffInstead) {
  test::ScriptedRandom random{1, 2};
  engine.Possession = 1;
  engine.PuckCarrier = "";
  engine.PlayState = MatchEngine::kShoot;
  engine.GameTick();
  EXPECT_EQ(random.bounds, (std::vector<int>{2, 6}));
  EXPECT_EQ(output.lines, Lines{"Cy Home wins the face off!"});
  EXPECT_EQ(engine.PlayState, 2);
}

TEST_F(EngineTest, FaceOffTakerIsTheCentreElseTheRightWingElseNobody) {
  struct Case {
    std::vector<int> lineup;
    const char* line;
    std::string carrier;
  };
  const Case cases[] = {
      {{kGO, kLD, kRD, kLF, kCF, kRF}, "Cy Home wins the face off!", home[kCF]},
      {{kGO, kLD, kRD, kLF, kRF}, "Rex Home wins the face off!", home[kRF]},
      {{kGO, kLD, kRD, kLF}, " wins the face off!", ""},
  };
  for (const auto& c : cases) {
    engine.Line1Stats.clear();
    for (int index : c.lineup) engine.Line1Stats.push_back(home[index]);
    test::ScriptedRandom random{1, 6};
    output.lines.clear();
    engine.FaceOff();
    EXPECT_EQ(output.lines, Lines{c.line});
    EXPECT_EQ(engine.PuckCarrier, c.carrier);
    EXPECT_EQ(engine.Possession, 1);
    EXPECT_EQ(engine.PlayState, 6);
  }
}

TEST_F(EngineTest, TwoPlayersOfOneCodeFaceOffTheLaterAndReceiveTheEarlier) {
  engine.Line1Stats.push_back(Player("Cy Second", "CF", 90, 40));
  test::ScriptedRandom random{1, 2, 1};
  engine.FaceOff();
  EXPECT_EQ(engine.PuckCarrier, engine.Line1Stats.back());

  engine.PuckPosition = "RF";
  output.lines.clear();
  engine.GameTick();
  EXPECT_EQ(output.lines,
            (Lines{"Cy Second passes it to Cy Second", "Cy Second passes it to Cy Home"}));
  EXPECT_EQ(engine.PuckCarrier, home[kCF]);
}

TEST_F(EngineTest, SilentModeWritesNoLineYetKeepsTheState) {
  output.showsPlay = false;
  test::ScriptedRandom random{1, 1, 1, 2, 80, 70};
  engine.FaceOff();
  engine.PuckPosition = "CF";
  engine.GameTick();  // pass to RF, then the shot is stolen
  engine.GameTick();
  EXPECT_TRUE(output.lines.empty());
  EXPECT_EQ(engine.LastPasser, "Rex Home");
  EXPECT_EQ(engine.PuckCarrier, away[kLD]);
  EXPECT_EQ(engine.PlayState, MatchEngine::kOutletPassDue);
}

}  // namespace
