#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "franchise/franchise_screen.h"
#include "franchise/screens.h"
#include "franchise/startup.h"
#include "game_folder.h"
#include "qt/qt_host.h"

namespace {

TEST(StartScreenWindow, ShowsTheMenuAndRoutesAClick) {
  test::GameFolder folder;
  qtfront::QtHost host;
  franchise::Screens screens{host, league::Folders(folder.path())};
  franchise::Startup& startup = screens.startup();
  startup.Show();

  const qtfront::FormWindow* window = host.windowOf(startup);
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

TEST(FranchiseWindow, TestingIsBeyondTheEdgeButInTheFocusChain) {
  test::GameFolder folder;
  qtfront::QtHost host;
  franchise::Screens screens{host, league::Folders(folder.path())};
  franchise::Franchise& screen = screens.franchise();
  screen.Show();
  const qtfront::FormWindow* window = host.windowOf(screen);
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
