/*
 * Checks the start screen through the shared franchise fixture. At first only the menu buttons
 * show, with the default city and nickname filled in. The Franchise button flips New and Load
 * together, and Exit ends at once without a box. The link opens the maker's address through the
 * host, a background press asks the host to drag the window, and the top-right hotspot shows the
 * team creator while the start screen stays up.
 */
#include "franchise/team_creator.h"
#include "franchise_fixture.h"

namespace test {
namespace {

using StartupTest = FranchiseTest;

TEST_F(StartupTest, StartsWithTheMenuOnlyAndNewAndLoadHidden) {
  EXPECT_TRUE(startup.HighButton1.visible());
  EXPECT_TRUE(startup.HighButton2.visible());
  EXPECT_TRUE(startup.HighButton3.visible());
  EXPECT_FALSE(startup.HighButton4.visible());
  EXPECT_FALSE(startup.HighButton5.visible());
  EXPECT_FALSE(startup.Frame1.visible());
  EXPECT_EQ(startup.Text1.text(), "Montreal");
  EXPECT_EQ(startup.Text2.text(), "Breeze");
}

TEST_F(StartupTest, FranchiseTogglesNewAndLoadByNewAlone) {
  struct Case {
    bool newShown, loadShown, expected;
  };
  // Each case sets New and Load apart; after the click both take the opposite of New's former
  // state, so Load's own state never decides, e.g. {true, false} leaves both hidden.
  for (Case c : {Case{false, false, true}, Case{true, true, false}, Case{true, false, false},
                 Case{false, true, true}}) {
    startup.HighButton4.setVisible(c.newShown);
    startup.HighButton5.setVisible(c.loadShown);
    startup.HighButton2.click();
    EXPECT_EQ(startup.HighButton4.visible(), c.expected);
    EXPECT_EQ(startup.HighButton5.visible(), c.expected);
  }
}

TEST_F(StartupTest, ExitEndsAtOnceWithoutAQuestion) {
  EXPECT_THROW(startup.HighButton3.click(), ProgramEnded);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(StartupTest, LinkOpensTheMakersAddress) {
  startup.Label1.click();
  ASSERT_EQ(host.openedAddresses.size(), 1u);
  EXPECT_EQ(host.openedAddresses[0], franchise::kMakerAddress);
  EXPECT_EQ(startup.Label1.caption(), franchise::kMakerAddress);
}

TEST_F(StartupTest, BackgroundPressDragsTheWindow) {
  startup.onMouseDown();
  EXPECT_EQ(host.drags, std::vector<std::string>{"Startup"});
}

TEST_F(StartupTest, TopRightHotspotOpensTheTeamCreatorBesideTheStartScreen) {
  startup.Show();
  startup.Label2.click();
  EXPECT_TRUE(screens.teamCreator().visible());
  EXPECT_TRUE(startup.visible());
}

}  // namespace
}  // namespace test
