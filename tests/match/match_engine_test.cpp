#include "match/match_engine.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match_fixtures.h"
#include "scripted_random.h"
#include "seeded_random.h"

namespace {

using match::Code;
using match::MatchEngine;
using match::MatchPlayer;
using matchtest::Lineup;
using matchtest::LoadLineups;
using matchtest::Name;
using matchtest::Player;
using matchtest::RecordingOutput;
using matchtest::RecordOf;
using matchtest::Records;
using Lines = std::vector<std::string>;

// Lineup indexes of each position.
enum { kGO, kLD, kRD, kLF, kCF, kRF };

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { LoadLineups(engine, home, away); }

  // The players of the lineups as loaded, by lineup index.
  const MatchPlayer* Home(int index) const { return &engine.Line1Stats()[index]; }
  const MatchPlayer* Away(int index) const { return &engine.Line2Stats()[index]; }

  // The home side has the puck with Cy (CF, Shooting 90) about to shoot.
  void HomeShoots() {
    engine.Possession = 1;
    engine.PuckCarrier = Home(kCF);
    engine.LastPasser = Home(kLF);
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
    LoadLineups(engine, c.line1, c.line2);
    // Lists of the other side first: nothing of them may stay.
    engine.Possession = c.possession == 1 ? 2 : 1;
    engine.FillLines();
    engine.Possession = c.possession;
    engine.FillLines();
    EXPECT_EQ(Records(engine.LineList()), c.lineList) << "possession " << c.possession;
    EXPECT_EQ(Records(engine.DefList()), c.defList) << "possession " << c.possession;
  }
}

TEST_F(EngineTest, PassFollowsTheTableAndRedrawsFromADefenseman) {
  struct Case {
    Code from;
    std::initializer_list<int> draws;
    std::vector<int> bounds;
    Code to;
    int receiver;
  };
  const Case cases[] = {
      {Code::RF, {1}, {2}, Code::CF, kCF},       {Code::RF, {2}, {2}, Code::LF, kLF},
      {Code::CF, {1}, {2}, Code::RF, kRF},       {Code::CF, {2}, {2}, Code::LF, kLF},
      {Code::LF, {1}, {2}, Code::CF, kCF},       {Code::LF, {2}, {2}, Code::RF, kRF},
      {Code::RD, {2, 1}, {2, 3}, Code::LF, kLF}, {Code::RD, {1, 2}, {2, 3}, Code::CF, kCF},
      {Code::LD, {2, 3}, {2, 3}, Code::RF, kRF}, {Code::LD, {1, 1}, {2, 3}, Code::LF, kLF},
  };
  for (const auto& c : cases) {
    test::ScriptedRandom random(c.draws);
    output.lines.clear();
    engine.Possession = 1;
    engine.PuckCarrier = Home(kRD);
    engine.PuckPosition = c.from;
    engine.LastPasser = Away(kCF);
    engine.PlayState = 3;
    engine.GameTick();
    const std::string_view from = match::TextOf(c.from);
    EXPECT_EQ(random.bounds, c.bounds) << from;
    EXPECT_EQ(match::TextOf(engine.PuckPosition), match::TextOf(c.to)) << from;
    EXPECT_EQ(engine.PuckCarrier, Home(c.receiver)) << from;
    EXPECT_EQ(engine.LastPasser, Home(kRD)) << from;
    EXPECT_EQ(output.lines, Lines{"Ray Home passes it to " + Name(home[c.receiver])}) << from;
    EXPECT_EQ(engine.PlayState, 2) << from;
  }
}

// "GO" is outside the pass table, and this home side has no goalie.
TEST_F(EngineTest, PassToACodeNobodyHoldsKeepsCarrierAndPasser) {
  LoadLineups(engine, {home[kLD], home[kRD], home[kLF], home[kCF], home[kRF]}, away);
  const MatchPlayer* ray = &engine.Line1Stats()[1];
  test::ScriptedRandom random{1};
  engine.Possession = 1;
  engine.PuckCarrier = ray;
  engine.PuckPosition = Code::GO;
  engine.LastPasser = Away(kCF);
  engine.PlayState = 1;
  engine.GameTick();
  EXPECT_EQ(engine.PuckPosition, Code::GO);
  EXPECT_EQ(engine.PuckCarrier, ray);
  EXPECT_EQ(engine.LastPasser, Away(kCF));
  EXPECT_TRUE(output.lines.empty());
  EXPECT_EQ(engine.PlayState, MatchEngine::kShoot);
}

TEST_F(EngineTest, FirstMatchPassesReachEveryPlayerUntilAnOutletSetsACode) {
  EXPECT_EQ(engine.Possession, 0);
  EXPECT_EQ(engine.PuckPosition, Code::Empty);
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
    EXPECT_EQ(engine.PuckCarrier, Home(kGO));
    EXPECT_EQ(engine.PuckPosition, Code::Empty);
  }
  EXPECT_EQ(engine.PlayState, MatchEngine::kShoot);
}

TEST_F(EngineTest, PassWithALoosePuckHoldsAFaceOffFirstWithTheSameDraw) {
  test::ScriptedRandom random{2, 2, 4};
  engine.Possession = 1;
  engine.PuckCarrier = nullptr;
  engine.PuckPosition = Code::RF;
  engine.PlayState = 3;
  engine.GameTick();
  EXPECT_EQ(random.bounds, (std::vector<int>{2, 2, 6}));
  EXPECT_EQ(output.lines, (Lines{"Cy Away wins the face off!", "Cy Away passes it to Lin Away"}));
  EXPECT_EQ(engine.Possession, 2);
  EXPECT_EQ(engine.PuckCarrier, Away(kLF));
  EXPECT_EQ(engine.PlayState, 3);  // the face-off's 4, less this pass
}

TEST_F(EngineTest, OutletPassGoesToADefensemanFromTheGoalieAndToAForwardFromADefenseman) {
  struct Case {
    int defender;
    std::initializer_list<int> draws;
    std::vector<int> bounds;
    Code to;
    int receiver;
  };
  const Case cases[] = {
      {kGO, {1, 3}, {2, 4}, Code::RD, kRD}, {kGO, {2, 1}, {2, 4}, Code::LD, kLD},
      {kRD, {1, 4}, {3, 4}, Code::RF, kRF}, {kRD, {2, 2}, {3, 4}, Code::CF, kCF},
      {kLD, {3, 1}, {3, 4}, Code::LF, kLF},
  };
  for (const auto& c : cases) {
    test::ScriptedRandom random(c.draws);
    output.lines.clear();
    // The visitor has just won the puck from a shot by the home centre.
    engine.Possession = 2;
    engine.Defender = engine.PuckCarrier = Away(c.defender);
    engine.PuckPosition = Code::CF;
    engine.LastPasser = Home(kCF);
    engine.PlayState = MatchEngine::kOutletPassDue;
    engine.GameTick();
    const std::string passer = Name(away[c.defender]);
    const std::string_view to = match::TextOf(c.to);
    EXPECT_EQ(random.bounds, c.bounds) << to;
    EXPECT_EQ(engine.PuckPosition, c.to) << to;
    EXPECT_EQ(engine.PuckCarrier, Away(c.receiver)) << to;
    EXPECT_EQ(engine.LastPasser, Away(c.defender)) << to;
    EXPECT_EQ(output.lines, Lines{passer + " passes the puck to " + Name(away[c.receiver])}) << to;
    EXPECT_EQ(engine.PlayState, *(c.draws.begin() + 1)) << to;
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
    engine.Defender = nullptr;
    HomeShoots();
    engine.GameTick();
    EXPECT_EQ(random.bounds, c.bounds) << c.outcome;
    EXPECT_EQ(output.lines, c.lines) << c.outcome;
    EXPECT_EQ(engine.PlayState, c.playState) << c.outcome;
    EXPECT_EQ(engine.Possession, c.possession) << c.outcome;
    EXPECT_EQ(RecordOf(engine.PuckCarrier), c.carrier) << c.outcome;
    EXPECT_EQ(RecordOf(engine.Defender), c.defender) << c.outcome;
    EXPECT_EQ(output.goals, c.goals) << c.outcome;
  }
}

TEST_F(EngineTest, TurnoverHandsThePuckToTheDefenderForAnOutletPass) {
  test::ScriptedRandom random{1, 50, 81, 85, 85};
  HomeShoots();
  engine.GameTick();
  EXPECT_EQ(match::NameOf(engine.LastPasser), "Cy Home");
  EXPECT_EQ(engine.LineList()[0], Away(kRF));  // the work lists follow the puck
  EXPECT_EQ(engine.DefList()[0], Home(kRF));

  random.Add({2, 2});
  output.lines.clear();
  engine.GameTick();
  EXPECT_EQ(output.lines, Lines{"Gus Away passes the puck to Lou Away"});
  EXPECT_EQ(engine.PlayState, 2);
}

TEST_F(EngineTest, AfterAGoalTheScorersKeepThePuckUntilTheNextStepsFaceOff) {
  test::ScriptedRandom random{1, 50, 81, 85, 86};
  HomeShoots();
  engine.PuckPosition = Code::LD;
  engine.GameTick();
  EXPECT_EQ(engine.Possession, 1);
  EXPECT_EQ(engine.PlayState, MatchEngine::kFaceOffDue);

  random.Add({2, 6});
  output.lines.clear();
  engine.GameTick();
  EXPECT_EQ(output.lines, Lines{"Cy Away wins the face off!"});
  EXPECT_EQ(engine.Possession, 2);
  EXPECT_EQ(engine.PuckCarrier, Away(kCF));
  EXPECT_EQ(engine.PlayState, 6);
  EXPECT_EQ(engine.PuckPosition, Code::LD);  // a face-off leaves the code alone
}

TEST_F(EngineTest, VisitorGoalCountsForTheVisitor) {
  test::ScriptedRandom random{1, 50, 81, 85, 86};
  engine.Possession = 2;
  engine.PuckCarrier = Away(kCF);
  engine.PlayState = MatchEngine::kShoot;
  engine.GameTick();
  EXPECT_EQ(output.goals, std::vector<int>{2});
}

// Without a goalie among the defenders the drawn defenseman's figure stands
// in goal: when the side has none, and when its only goalie stands 7th
// against 6 attackers, past the count the work lists are walked with.
TEST_F(EngineTest, WithoutAGoalieInReachTheDrawnDefensemanStandsIn) {
  const Lines skaters = {away[kLD], away[kRD], away[kLF], away[kCF], away[kRF]};
  Lines goalieSeventh = skaters;
  goalieSeventh.push_back(Player("Ned Away", "LF", 50, 40));
  goalieSeventh.push_back(away[kGO]);
  struct Case {
    std::initializer_list<int> draws;
    Lines lines;
    std::vector<int> goals;
  };
  // Lou (LD, Defense 70) is drawn and lets no steal through; Gus (85) would
  // save the goal and go on to the save test where Lou's figure stops.
  const Case cases[] = {
      {{2, 1, 110, 70, 70}, {"Lou Away blocks a shot from Cy Home"}, {}},
      {{2, 1, 110, 70, 71}, {"Cy Home SCORES! Assist by: Lin Home"}, {1}},
      {{2, 1, 110, 71}, {}, {}},
  };
  for (const Lines& defenders : {skaters, goalieSeventh}) {
    LoadLineups(engine, home, defenders);
    for (const auto& c : cases) {
      test::ScriptedRandom random(c.draws);
      output.lines.clear();
      output.goals.clear();
      HomeShoots();
      engine.GameTick();
      const size_t size = defenders.size();
      EXPECT_EQ(output.lines, c.lines) << size << " defenders";
      EXPECT_EQ(output.goals, c.goals) << size << " defenders";
      EXPECT_EQ(random.left(), 0u) << size << " defenders";
    }
  }
}

TEST_F(EngineTest, SideWithNeitherGoalieNorTheDrawnDefensemanCannotConcede) {
  LoadLineups(engine, home, {away[kLD], away[kLF], away[kCF], away[kRF]});
  test::ScriptedRandom random{1, 1, 1, 1};
  const MatchPlayer* kept = Home(kGO);  // the defender of some earlier shot
  engine.Defender = kept;
  HomeShoots();
  engine.GameTick();
  EXPECT_EQ(random.bounds, (std::vector<int>{2, 100, 110, 100}));
  EXPECT_TRUE(output.goals.empty());
  EXPECT_TRUE(output.lines.empty());
  EXPECT_EQ(engine.Defender, kept);
  EXPECT_EQ(engine.PlayState, MatchEngine::kShoot);
}

TEST_F(EngineTest, ShotWithALoosePuckIsAFaceOffInstead) {
  test::ScriptedRandom random{1, 2};
  engine.Possession = 1;
  engine.PuckCarrier = nullptr;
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
    std::vector<std::string> lineup;
    for (int index : c.lineup) lineup.push_back(home[index]);
    LoadLineups(engine, lineup, away);
    test::ScriptedRandom random{1, 6};
    output.lines.clear();
    engine.FaceOff();
    EXPECT_EQ(output.lines, Lines{c.line});
    EXPECT_EQ(RecordOf(engine.PuckCarrier), c.carrier);
    EXPECT_EQ(engine.Possession, 1);
    EXPECT_EQ(engine.PlayState, 6);
  }
}

TEST_F(EngineTest, TwoPlayersOfOneCodeFaceOffTheLaterAndReceiveTheEarlier) {
  std::vector<std::string> lineup = home;
  lineup.push_back(Player("Cy Second", "CF", 90, 40));
  LoadLineups(engine, lineup, away);
  test::ScriptedRandom random{1, 2, 1};
  engine.FaceOff();
  EXPECT_EQ(engine.PuckCarrier, &engine.Line1Stats()[6]);

  engine.PuckPosition = Code::RF;
  output.lines.clear();
  engine.GameTick();
  EXPECT_EQ(output.lines,
            (Lines{"Cy Second passes it to Cy Second", "Cy Second passes it to Cy Home"}));
  EXPECT_EQ(engine.PuckCarrier, Home(kCF));
}

// Held codes are looked up in the whole record, names included.
TEST_F(EngineTest, ACodeInANameCountsAsHeld) {
  // Listed last, a wing named CFarlane is the centre who takes the face-off;
  // listed first, a defenseman named GOrdon is the goalie the work list finds.
  std::vector<std::string> homeLine = home;
  homeLine.push_back(Player("Mac CFarlane", "LF", 70, 40));
  std::vector<std::string> awayLine = away;
  awayLine.insert(awayLine.begin(), Player("GOrdon Away", "LD", 50, 10));
  LoadLineups(engine, homeLine, awayLine);
  test::ScriptedRandom random{1, 6};
  engine.FaceOff();
  EXPECT_EQ(match::NameOf(engine.PuckCarrier), "Mac CFarlane");

  random.Add({1, 1, 110, 10, 11});  // beats GOrdon's 10 where Gus's 85 would save
  engine.PlayState = MatchEngine::kShoot;
  engine.GameTick();
  EXPECT_EQ(match::NameOf(engine.Defender), "GOrdon Away");
  EXPECT_EQ(output.goals, std::vector<int>{1});
}

// The state carries over to the next match, whose lineups replace these: the
// players it names must still read as they were, reload after reload.
TEST_F(EngineTest, PlayersTheStateNamesOutliveTheirLineup) {
  test::ScriptedRandom random{1, 50, 81, 85, 85};  // Gus Away saves from Cy Home
  HomeShoots();
  engine.GameTick();
  ASSERT_EQ(engine.PuckCarrier, Away(kGO));  // carrier and defender share Gus
  for (const char* club : {"Next", "Last"}) {
    LoadLineups(engine, Lineup(club), Lineup(club));
    EXPECT_EQ(RecordOf(engine.PuckCarrier), away[kGO]) << club;
    EXPECT_EQ(RecordOf(engine.Defender), away[kGO]) << club;
    EXPECT_EQ(match::NameOf(engine.LastPasser), "Cy Home") << club;
  }
  // The kept Gus is still a goalie: his outlet pass goes to a defenseman.
  random.Add({2, 1});
  output.lines.clear();
  engine.GameTick();
  EXPECT_EQ(output.lines, Lines{"Gus Away passes the puck to Lou Last"});
}

TEST_F(EngineTest, SilentModeWritesNoLineYetKeepsTheState) {
  output.showsPlay = false;
  test::ScriptedRandom random{1, 1, 1, 2, 80, 70};
  engine.FaceOff();
  engine.PuckPosition = Code::CF;
  engine.GameTick();  // pass to RF, then the shot is stolen
  engine.GameTick();
  EXPECT_TRUE(output.lines.empty());
  EXPECT_EQ(match::NameOf(engine.LastPasser), "Rex Home");
  EXPECT_EQ(engine.PuckCarrier, Away(kLD));
  EXPECT_EQ(engine.PlayState, MatchEngine::kOutletPassDue);
}

// The lineups the engine has limits for: a match goes on through them,
// PlayState stays within its range, and a side that cannot score (it has
// nobody, or it shoots at neither goalie nor defenseman) never does.
TEST(EngineLimits, OddLineupsPlayOnWithinTheRules) {
  const Lines home = Lineup("Home");
  const Lines away = Lineup("Away");
  const Lines leftSideOnly = {home[kGO], home[kLD], home[kLF]};
  const Lines noCentreNorRightWing = {home[kGO], home[kLD], home[kRD], home[kLF]};
  const Lines forwardsOnly = {away[kLF], away[kCF], away[kRF]};
  struct Case {
    const char* shape;
    Lines home, away;
    std::vector<int> goalless;  // 1 home, 2 visitor
  };
  const Case cases[] = {
      {"both sides empty", {}, {}, {1, 2}},
      {"empty home side", {}, away, {1}},
      {"empty visitor side", home, {}, {2}},
      {"left side only", leftSideOnly, away, {}},
      {"neither CF nor RF", noCentreNorRightWing, away, {}},
      {"no goalie, no defenseman", home, forwardsOnly, {1}},
  };
  test::SeededRandom random;
  for (const auto& c : cases) {
    RecordingOutput output;
    MatchEngine engine{output};
    LoadLineups(engine, c.home, c.away);
    engine.FaceOff();
    int shots[3] = {};  // shooting steps with the puck, by side
    for (int step = 0; step < 600; ++step) {
      if (engine.PlayState == MatchEngine::kShoot && engine.PuckCarrier) ++shots[engine.Possession];
      engine.GameTick();
      ASSERT_GE(engine.PlayState, MatchEngine::kFaceOffDue) << c.shape << ", step " << step;
      ASSERT_LE(engine.PlayState, 6) << c.shape << ", step " << step;
    }
    for (int side : c.goalless) {
      EXPECT_EQ(std::count(output.goals.begin(), output.goals.end(), side), 0) << c.shape;
      if (!(side == 1 ? c.home : c.away).empty()) {
        EXPECT_GT(shots[side], 0) << c.shape;
      }
    }
  }
}

}  // namespace
