#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "game/screens.h"
#include "game_folder.h"
#include "qt/qt_host.h"

namespace {

// The real screens on the Qt host, in a throw-away program folder.
class ScreenWindowTest : public testing::Test {
 protected:
  // Shows `form` and gives its window.
  const qtfront::FormWindow* ShowWindow(ui::Form& form) {
    form.Show();
    return host.windowOf(form);
  }

  test::GameFolder folder;
  qtfront::QtHost host;
  game::Screens screens{host, league::Folders(folder.path())};
};

TEST_F(ScreenWindowTest, StartScreenShowsTheMenuAndRoutesAClick) {
  franchise::Startup& startup = screens.startup();
  const qtfront::FormWindow* window = ShowWindow(startup);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), QSize(497, 384));
  EXPECT_EQ(window->windowTitle(), "Tarvolink");
  auto button = [&](const ui::Button& model) {
    return qobject_cast<QPushButton*>(window->viewOf(model));
  };
  EXPECT_EQ(button(startup.HighButton1)->geometry(), QRect(200, 176, 81, 25));
  EXPECT_EQ(button(startup.HighButton1)->text(), "Single Game");
  EXPECT_TRUE(button(startup.HighButton4)->isHidden());
  EXPECT_TRUE(window->viewOf(startup.Frame1)->isHidden());

  button(startup.HighButton2)->click();  // "Franchise"
  QApplication::processEvents();
  EXPECT_FALSE(button(startup.HighButton4)->isHidden());
  EXPECT_FALSE(button(startup.HighButton5)->isHidden());
}

TEST_F(ScreenWindowTest, FranchiseTestingIsBeyondTheEdgeButInTheFocusChain) {
  franchise::Franchise& screen = screens.franchise();
  const qtfront::FormWindow* window = ShowWindow(screen);
  ASSERT_NE(window, nullptr);
  QWidget* testing = window->viewOf(screen.Command1);
  EXPECT_GE(testing->mapTo(window, QPoint(0, 0)).x(), window->width());
  EXPECT_TRUE(testing->focusPolicy() & Qt::TabFocus);

  // Tabbing through the window reaches it; pressing it ends the season.
  bool reached = false;
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
    reached |= w == testing;
  EXPECT_TRUE(reached);
  qobject_cast<QPushButton*>(testing)->click();
  EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
}

}  // namespace
