/*
 * Drives the match screen Game through its widgets. A HighButton1 click starts the current
 * period's timer, each tick advances that period's bar and the MatchEngine, and the third period's
 * end writes the result and shows HighButton2. Clicking HighButton2 hands the score to FakeLinks
 * in a franchise match, or returns to the start screen otherwise. Each test starts from a fresh
 * set-up, with ScriptedRandom supplying draws and ScriptedHost counting event pumping.
 * EndWithScore reaches the last tick quickly by filling the bars and score captions directly.
 */
#include "match/game_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match_fixtures.h"
#include "scripted_host.h"
#include "scripted_random.h"

namespace {

using match::Game;
using matchtest::FakeLinks;
using matchtest::Player;
using matchtest::Roster;
using Lines = std::vector<std::string>;

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixture rosters under the club names the captions and result lines use.
    game.SetupGame(Roster("Home"), "Home Club", Roster("Away"), "Away Club");
  }

  void StartPeriod(ui::Timer& clock) {
    game.HighButton1.click();
    // A disabled clock here stops the test before it ticks a timer that is not running.
    ASSERT_TRUE(clock.enabled());
  }
  // A period's clock ticks 201 times: 200 steps, then the tick that ends it.
  void TickThroughPeriod(ui::Timer& clock) {
    for (int tick = 1; tick <= Game::kPeriodSteps + 1; ++tick) {
      ASSERT_TRUE(clock.enabled()) << "tick " << tick;
      clock.tick();
    }
    // After the 201st tick the clock must be off, so the period ends exactly there.
    ASSERT_FALSE(clock.enabled());
  }
  void PlayPeriod(ui::Timer& clock) {
    StartPeriod(clock);
    TickThroughPeriod(clock);
  }

  // Brings the match to its last tick with the given score.
  void EndWithScore(const char* home, const char* visitor) {
    // With the first two bars full, the click starts the third period; with its bar full too, one
    // Timer3 tick ends the match using the captions as the score.
    game.Period1.setValue(Game::kPeriodSteps);
    game.Period2.setValue(Game::kPeriodSteps);
    game.HighButton1.click();
    game.Period3.setValue(Game::kPeriodSteps);
    // Label3 holds the home score and Label4 the visitor's, both as text.
    game.Label3.setCaption(home);
    game.Label4.setCaption(visitor);
    game.Timer3.tick();
  }

  long Count(const std::string& suffix) {
    // Counts play-by-play lines by their ending, since their fronts carry player or club names.
    return std::count_if(game.Events.items().begin(), game.Events.items().end(),
                         [&](const std::string& line) { return line.ends_with(suffix); });
  }

  test::ScriptedHost host;
  FakeLinks links;
  // Declared after host and links, so both are built before the screen that takes them.
  Game game{host, links};
  test::ScriptedRandom random;
};

TEST_F(GameTest, SetupShowsTheLeadLinesOnBothTabs) {
  EXPECT_TRUE(game.visible());
  EXPECT_EQ(game.XTab1.current(), 0);
  EXPECT_EQ(game.RHome.caption(), "Home Club");
  EXPECT_EQ(game.GVisitor.caption(), "Away Club");
  EXPECT_EQ(matchtest::Records(game.engine().Line1Stats()), matchtest::Lineup("Home"));
  EXPECT_EQ(matchtest::Records(game.engine().Line2Stats()), matchtest::Lineup("Away"));
  // Each line entry reads position, dash, name and Overall in brackets.
  EXPECT_EQ(game.Line1.items().front(), "GO - Gus Home (80)");
  EXPECT_EQ(game.Line2.count(), 6);
  EXPECT_TRUE(game.HighButton1.visible());
  EXPECT_FALSE(game.HighButton2.visible());
  EXPECT_EQ(host.doEventsCalls, 22);  // after every roster record
}

TEST_F(GameTest, RinkLabelsShowEachPositionsOverallAndKeepUnfilledOnes) {
  std::vector<std::string> home = {Player("Gus Home", "GO", 40, 85)};
  home.push_back("Second Home,GO,77,80,40,74,80,25,N");
  home.push_back("Low Home,LD,61,50,50,50,50,25,N");
  std::vector<std::string> away = {"Rex Away,RF,93,90,90,40,99,25,N",
                                   "Odd Away,XX,55,50,50,50,50,25,N"};
  // Set before set-up to show that a position nobody fills keeps its old caption.
  game.vCenter.setCaption("12");
  game.SetupGame(home, "H", away, "A");
  EXPECT_EQ(game.Line1.items(),
            (Lines{"GO - Gus Home (80)", "GO - Second Home (77)", "LD - Low Home (61)"}));
  // The v labels take the home side's Overall and the h labels the visitor's; with two home
  // goalies the later one's 77 shows, and the XX player fills no label but is still listed.
  EXPECT_EQ(game.vGoalie.caption(), "77");  // the later goalie
  EXPECT_EQ(game.vLDef.caption(), "61");
  EXPECT_EQ(game.hRFor.caption(), "93");
  EXPECT_EQ(game.vCenter.caption(), "12");
  EXPECT_EQ(game.Line2.items().back(), "XX - Odd Away (55)");
}

TEST_F(GameTest, WholeMatchIsThreeFaceOffsAndSixHundredSteps) {
  // Every draw 1: every shot is stolen, so nobody scores.
  random.fallback = 1;
  PlayPeriod(game.Timer1);
  EXPECT_EQ(game.Period1.value(), 200);
  EXPECT_EQ(game.Events.items().back(), "End of the first period!");
  EXPECT_EQ(Count("End of the first period!"), 1);
  // Between periods HighButton1 stays shown and HighButton2 hidden.
  EXPECT_TRUE(game.HighButton1.visible());
  EXPECT_FALSE(game.HighButton2.visible());

  PlayPeriod(game.Timer2);
  EXPECT_EQ(game.Period2.value(), 200);
  const Lines& events = game.Events.items();
  // Each period-end line lands at the bottom, below the earlier one.
  EXPECT_EQ(events[events.size() - 2], "End of the first period!");
  EXPECT_EQ(events.back(), "End of the second period!");

  // The third period from a shooting state, every shot too weak to go: each
  // step draws exactly the defense side and the shot, so the draws count the
  // steps.
  StartPeriod(game.Timer3);
  game.engine().PlayState = match::MatchEngine::kShoot;
  random.fallback = 0;
  for (int step = 0; step < Game::kPeriodSteps; ++step) random.Add({1, 100});
  const size_t drawsBefore = random.bounds.size();
  TickThroughPeriod(game.Timer3);
  EXPECT_EQ(random.bounds.size(), drawsBefore + 2 * Game::kPeriodSteps);
  // Exactly two draws per step and none left over, so all 200 queued pairs were used.
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(game.Period3.value(), 200);
  // One face-off per period, three in all.
  EXPECT_EQ(Count(" wins the face off!"), 3);
  EXPECT_FALSE(game.HighButton1.visible());
  EXPECT_TRUE(game.HighButton2.visible());
  // With no goals the result reads as a tie at 0 and heads the play-by-play.
  EXPECT_EQ(events[0], "Home Club tied the game with Away Club at 0");
  EXPECT_EQ(events[1], "The match has ended in an amazing battle!");
}

// The screen is reused: setting up after a finished match renews the score,
// the bars, the clocks, the play-by-play and the buttons, while the match
// state and the rink labels of positions nobody fills carry over.
TEST_F(GameTest, SetupAfterAMatchRenewsTheScreenButNotTheMatchState) {
  random.Add({2, 1});  // the visitor wins the period's face-off
  EndWithScore("3", "1");
  game.engine().PuckPosition = match::Code::LD;  // where the match left the puck
  game.XTab1.setCurrent(1);
  ASSERT_TRUE(game.HighButton2.visible());
  ASSERT_GT(game.Events.count(), 0);

  // Kim Next, a centre at 91, and Bo Next, a goalie at 62, fill only vCenter and hGoalie.
  game.SetupGame({"Kim Next,CF,91,80,90,40,80,25,N"}, "Next Home",
                 {"Bo Next,GO,62,80,40,85,80,25,N"}, "Next Away");
  for (const ui::ProgressBar* bar : {&game.Period1, &game.Period2, &game.Period3})
    EXPECT_EQ(bar->value(), 0) << bar->name();
  for (const ui::Timer* clock : {&game.Timer1, &game.Timer2, &game.Timer3})
    EXPECT_FALSE(clock->enabled());
  EXPECT_EQ(game.Label3.caption(), "0");
  EXPECT_EQ(game.Label4.caption(), "0");
  EXPECT_EQ(game.Events.count(), 0);
  EXPECT_EQ(game.XTab1.current(), 0);
  EXPECT_TRUE(game.HighButton1.visible());
  EXPECT_FALSE(game.HighButton2.visible());

  const match::MatchEngine& engine = game.engine();
  // Possession stays with the visitor, who won the last face-off, and the carrier is still the
  // previous Away player.
  EXPECT_EQ(engine.Possession, 2);
  EXPECT_EQ(engine.PuckPosition, match::Code::LD);
  EXPECT_EQ(match::NameOf(engine.PuckCarrier), "Cy Away");

  EXPECT_EQ(game.vCenter.caption(), "91");
  EXPECT_EQ(game.hGoalie.caption(), "62");
  for (const ui::Label* label : {&game.vGoalie, &game.vLDef, &game.vRDef, &game.vLFor, &game.vRFor,
                                 &game.hLDef, &game.hRDef, &game.hLFor, &game.hCenter, &game.hRFor})
    EXPECT_EQ(label->caption(), "80") << label->name();  // the last match's Overall
}

TEST_F(GameTest, EndOfMatchComparesTheScoresAsNumbers) {
  struct Case {
    const char* home;
    const char* visitor;
    const char* line;
  };
  // As text, "10" would lose to "9", so the first case shows the captions are compared as numbers.
  const Case cases[] = {
      {"10", "9", "Home Club beat Away Club 10 to 9"},
      {"2", "3", "Away Club beat Home Club 3 to 2"},
      {"0", "0", "Home Club tied the game with Away Club at 0"},
  };
  for (const auto& c : cases) {
    // Each case sets the match up again on the same screen.
    SetUp();
    random.Add({1, 1});  // the period's face-off
    EndWithScore(c.home, c.visitor);
    ASSERT_GE(game.Events.count(), 2);
    EXPECT_EQ(game.Events.item(0), c.line);
    EXPECT_EQ(game.Events.item(1), "The match has ended in an amazing battle!");
    EXPECT_TRUE(game.HighButton2.visible());
    EXPECT_FALSE(game.Timer3.enabled());
  }
}

TEST_F(GameTest, GoalAddsOneToTheAttackersCaption) {
  random.Add({2, 1});
  game.HighButton1.click();  // the visitor wins the face-off
  // From 9 the goal must give 10, so the caption is added to as a number.
  game.Label4.setCaption("9");
  match::MatchEngine& engine = game.engine();
  engine.PlayState = match::MatchEngine::kShoot;
  engine.LastPasser = &engine.Line2Stats()[3];  // Lin Away
  // These five draws script one shooting step that ends in a goal by the visitor's carrier.
  random.Add({1, 50, 110, 1, 105});
  game.Timer1.tick();
  EXPECT_EQ(game.Label4.caption(), "10");
  EXPECT_EQ(game.Label3.caption(), "0");
  EXPECT_EQ(game.Events.item(0), "Cy Away SCORES! Assist by: Lin Away");
}

TEST_F(GameTest, CloseAfterAnExhibitionReturnsToTheStartScreen) {
  random.Add({1, 1});
  EndWithScore("1", "0");
  game.HighButton2.click();
  EXPECT_FALSE(game.visible());
  EXPECT_FALSE(game.IsFranchise);
  EXPECT_EQ(links.startShown, 1);
  EXPECT_EQ(links.franchiseShown, 0);
  // An exhibition hands no score to links and shows the start screen once.
  EXPECT_TRUE(links.scores.empty());
}

TEST_F(GameTest, CloseAfterAFranchiseMatchHandsTheScoreBack) {
  struct Case {
    const char* team;
    const char* home;
    const char* visitor;
    const char* result;
  };
  // The user's club, from teamName, decides whose score comes first: as Away Club, a 10 to 9 home
  // win reads You lost 9 - 10.
  const Case cases[] = {
      {"Home Club", "10", "9", "You won 10 - 9"},
      {"Away Club", "10", "9", "You lost 9 - 10"},
      {"Away Club", "2", "2", "You tied at 2"},
  };
  for (const auto& c : cases) {
    // Fresh links per case, so shown counts and scores do not pile up.
    links = FakeLinks{};
    links.teamName = c.team;
    game.IsFranchise = true;
    SetUp();
    random.Add({1, 1});
    EndWithScore(c.home, c.visitor);
    game.HighButton2.click();
    EXPECT_EQ(links.scores,
              (std::vector<std::pair<int, int>>{{std::stoi(c.home), std::stoi(c.visitor)}}));
    EXPECT_EQ(links.looseOrWin, c.result);
    EXPECT_FALSE(game.IsFranchise);
    EXPECT_EQ(links.franchiseShown, 1);
    EXPECT_EQ(links.startShown, 0);
    EXPECT_FALSE(game.visible());
  }
}

TEST_F(GameTest, CloseGlyphLeavesAnExhibitionAndClearsTheScreen) {
  random.fallback = 1;
  game.HighButton1.click();
  // Fifty ticks leave the first period half done, with its bar at 50.
  for (int tick = 0; tick < 50; ++tick) game.Timer1.tick();
  game.Label5.click();
  EXPECT_FALSE(game.Timer1.enabled());
  EXPECT_FALSE(game.visible());
  EXPECT_EQ(links.startShown, 1);
  // Club names and scores are blanked.
  for (const ui::Label* caption : {&game.GHome, &game.GVisitor, &game.Label3, &game.Label4})
    EXPECT_EQ(caption->caption(), "") << caption->name();
  EXPECT_EQ(game.Events.count(), 0);
  EXPECT_EQ(game.Line1.count(), 0);
  EXPECT_TRUE(game.engine().Line1Stats().empty());
  EXPECT_TRUE(game.engine().LineList().empty());
  EXPECT_TRUE(game.HighButton1.visible());
  EXPECT_FALSE(game.HighButton2.visible());
  // Left for the next set-up to renew.
  EXPECT_EQ(game.RHome.caption(), "Home Club");
  EXPECT_EQ(game.vGoalie.caption(), "80");
  EXPECT_EQ(game.Period1.value(), 50);

  // A late tick of the stopped clock writes nothing into the cleared screen.
  game.Timer1.tick();
  EXPECT_EQ(game.Events.count(), 0);
}

TEST_F(GameTest, CloseGlyphRestsThroughAFranchiseMatchAndWakesForAnExhibition) {
  links.teamName = "Away Club";
  game.IsFranchise = true;
  SetUp();
  // During a franchise match the glyph is disabled.
  EXPECT_FALSE(game.Label5.enabled());
  random.fallback = 1;
  game.HighButton1.click();
  for (int tick = 0; tick < 20; ++tick) game.Timer1.tick();  // two seconds in
  const auto lines = game.Events.count();
  game.Label5.click();
  // Nothing booked, nothing cleared: the match goes on.
  EXPECT_TRUE(game.IsFranchise);
  EXPECT_TRUE(game.visible());
  EXPECT_TRUE(game.Timer1.enabled());
  EXPECT_EQ(game.Events.count(), lines);
  EXPECT_EQ(game.GHome.caption(), "Home Club");
  EXPECT_TRUE(links.scores.empty());
  EXPECT_EQ(links.franchiseShown + links.startShown, 0);
  game.Timer1.tick();
  // The clock kept going: twenty ticks plus one make 21.
  EXPECT_EQ(game.Period1.value(), 21);

  // "Close" after the third period still hands the score back.
  while (game.Timer1.enabled()) game.Timer1.tick();
  EndWithScore("2", "1");
  game.HighButton2.click();
  EXPECT_EQ(links.scores, (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(links.looseOrWin, "You lost 1 - 2");
  EXPECT_FALSE(game.IsFranchise);

  // The next exhibition may leave by the glyph again.
  SetUp();
  // The next set-up is not a franchise match, since closing cleared IsFranchise, so the glyph is
  // enabled again.
  EXPECT_TRUE(game.Label5.enabled());
  game.Label5.click();
  EXPECT_FALSE(game.visible());
  EXPECT_EQ(links.startShown, 1);
}

TEST(ResultText, ReadsFromTheUsersSide) {
  // The first number is always the user's score, and 10 against 9 counts as a win, so scores are
  // compared as numbers.
  EXPECT_EQ(match::ResultText(3, 1), "You won 3 - 1");
  EXPECT_EQ(match::ResultText(1, 3), "You lost 1 - 3");
  EXPECT_EQ(match::ResultText(2, 2), "You tied at 2");
  EXPECT_EQ(match::ResultText(10, 9), "You won 10 - 9");
}

}  // namespace
