/*
 * Checks the franchise screen's own behaviour: the captions and flags it starts with, the Label18
 * blink driven by Timer1, Command1's jump to the season's end, the player card closing with the
 * screen however it is left, and the minimise and drag handlers that report to the host. Every
 * test gets a fresh fixture, so captions set in one test never reach another.
 */
#include <functional>

#include "draft/results_screen.h"
#include "franchise/player_card.h"
#include "franchise_fixture.h"

namespace test {
namespace {

class FranchiseScreenTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
};

TEST_F(FranchiseScreenTest, HoldsItsDesignValues) {
  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
  EXPECT_EQ(screen.MyRank.caption(), "Rank F");
  EXPECT_EQ(screen.Season.caption(), "00");
  EXPECT_EQ(screen.Label9.caption(), "00");
  EXPECT_FALSE(screen.Label18.visible());
  EXPECT_FALSE(screen.Command5.visible());
  EXPECT_FALSE(screen.Timer1.enabled());
  EXPECT_EQ(screen.Team1Score, 0);
  EXPECT_FALSE(screen.SimMode);
  EXPECT_EQ(screen.XTab2.tabs().front(), "Rank F");
}

TEST_F(FranchiseScreenTest, TimerBlinksTheSimulatingLabel) {
  screen.Timer1.setEnabled(true);
  // Label18 starts hidden, so each tick flips it: odd ticks show it and even ticks hide it.
  std::vector<bool> shown;
  for (int i = 0; i < 5; ++i) {
    screen.Timer1.tick();
    shown.push_back(screen.Label18.visible());
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false, true}));
}

TEST_F(FranchiseScreenTest, TestingEndsTheSeasonAtOnce) {
  // Command1 goes from mid-season, here week 4, straight to "Off Season" without stepping through
  // the weeks.
  screen.NextWeek.setCaption("Week 4");
  screen.Command1.click();
  EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
}

// The card shows a player as the franchise screen stood: whatever screen
// takes its place, the card goes with it.
TEST_F(FranchiseScreenTest, ThePlayerCardGoesWhenTheScreenGivesWay) {
  // next is a reference; startup and the results screen belong to the fixture and outlive the
  // cases array.
  struct Case {
    const char* what;
    std::function<void()> leave;
    const ui::Form& next;
  };
  const Case cases[] = {
      {"Close, for the start screen", [&] { screen.HighButton2.click(); }, startup},
      {"the season's end, for the results",
       [&] {
         // HighButton1 runs the season's end, bringing up the results, only when the caption reads
         // "Off Season".
         screen.NextWeek.setCaption("Off Season");
         screen.HighButton1.click();
       },
       screens.results()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts the franchise anew, so the first case's way out does not carry into the
    // second.
    StartFranchise("F0 Team", 80);
    screen.Show();
    screen.MainRoster.setSelected(0);
    screen.MainRoster.dblClick();
    ASSERT_TRUE(screens.playerCard().visible());
    c.leave();
    EXPECT_FALSE(screen.visible());
    EXPECT_FALSE(screens.playerCard().visible());
    EXPECT_TRUE(c.next.visible());
    // Boxes raised by this case are cleared so the next case starts with none.
    host.boxes.clear();
  }
}

TEST_F(FranchiseScreenTest, MinMinimisesAndTheStripDragsTheWindow) {
  screen.Command6.click();
  // The host records the form name that each minimise and drag acts on.
  EXPECT_EQ(host.minimised, std::vector<std::string>{"Franchise"});
  screen.XTab1.onMouseDown();
  EXPECT_EQ(host.drags, std::vector<std::string>{"Franchise"});
}

}  // namespace
}  // namespace test
