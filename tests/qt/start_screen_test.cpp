/*
 * Builds every screen of the game on the Qt host in a throw-away folder and checks how their
 * windows come out: size, title, captions that fit their room, lists that show only whole rows, a
 * player card opened by a double-click, and which window owns which. Each test reaches a form
 * through the fixture. ShowWindow shows the form's model and fetches its Qt window from the host,
 * and EveryScreen gives the nine forms that the sweeping tests loop over. After a model changes,
 * the tests call QApplication::processEvents so that queued updates reach the views before the
 * views are read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWindow>

#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "draft/select_draft_screen.h"
#include "franchise/franchise_screen.h"
#include "franchise/player_card.h"
#include "franchise/startup.h"
#include "franchise/team_creator.h"
#include "game/screens.h"
#include "game_folder.h"
#include "match/game_screen.h"
#include "match/start_game_screen.h"
#include "qt/control_views.h"
#include "qt/qt_host.h"

namespace {

// The real screens on the Qt host, in a throw-away program folder.
class ScreenWindowTest : public testing::Test {
 protected:
  // Shows `form` and gives its window.
  const qtfront::FormWindow* ShowWindow(ui::Form& form) {
    // The window is looked up only after Show, and the tests that use it check it against null
    // first.
    form.Show();
    return host.windowOf(form);
  }

  std::vector<ui::Form*> EveryScreen() {
    return {&screens.startup(),     &screens.franchise(),   &screens.teamCreator(),
            &screens.game(),        &screens.startGame(),   &screens.results(),
            &screens.draftScreen(), &screens.selectDraft(), &screens.playerCard()};
  }

  test::GameFolder folder;
  qtfront::QtHost host;
  // Members start in the order they are declared, so folder and host already exist when screens
  // takes the host and the folder's path.
  game::Screens screens{host, store::Folders(folder.path())};
};

TEST_F(ScreenWindowTest, StartScreenShowsTheMenuAndRoutesAClick) {
  franchise::Startup& startup = screens.startup();
  const qtfront::FormWindow* window = ShowWindow(startup);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), QSize(497, 384));
  EXPECT_EQ(window->windowTitle(), "Tarvolink");
  // qobject_cast gives null if the view of the model is not a QPushButton, so a wrong control type
  // would crash here rather than compare.
  auto button = [&](const ui::Button& model) {
    return qobject_cast<QPushButton*>(window->viewOf(model));
  };
  EXPECT_EQ(button(startup.HighButton1)->geometry(), QRect(200, 176, 81, 25));
  EXPECT_EQ(button(startup.HighButton1)->text(), "Single Game");
  EXPECT_TRUE(button(startup.HighButton4)->isHidden());
  EXPECT_TRUE(window->viewOf(startup.Frame1)->isHidden());

  // The click only changes the model. processEvents lets its effect on HighButton4 and HighButton5
  // reach their views before the checks.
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
  // mapTo gives the button's left edge in window coordinates. An x at or past the window's width
  // puts it wholly outside the visible area, yet Tab can still focus it.
  EXPECT_GE(testing->mapTo(window, QPoint(0, 0)).x(), window->width());
  EXPECT_TRUE(testing->focusPolicy() & Qt::TabFocus);

  // Tabbing through the window reaches it; pressing it ends the season.
  bool reached = false;
  // The focus chain is circular, so the walk starts at the window's successor and stops once it
  // comes back to the window.
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
    reached |= w == testing;
  EXPECT_TRUE(reached);
  qobject_cast<QPushButton*>(testing)->click();
  EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
}

// A caption as its window shows it: the text, its font and the room its
// view gives it.
struct Caption {
  std::string control;
  QString text;
  QFont font;
  QRect room;
};

// The captions of labels, buttons, frames and tabs as the screens are made;
// the close glyph is drawn, not written.
std::vector<Caption> CaptionsOf(const ui::Form& form, const qtfront::FormWindow& window) {
  // Gathers one Caption per visible text, and the room for each kind comes from a different
  // source. A button's room is the style's contents rectangle, which is inside its bevel. A
  // frame's room is its whole rectangle, and each tab of a strip gives its own tab rectangle.
  // Kinds without a case are skipped.
  std::vector<Caption> captions;
  for (const ui::Control* control : form.controls()) {
    QWidget* view = window.viewOf(*control);
    const std::string& name = control->name();
    switch (control->kind()) {
      case ui::Kind::Label:
        // Labels whose face is not the default are left out.
        if (static_cast<const ui::Label*>(control)->face == ui::Face::Default)
          captions.push_back(
              {name, qobject_cast<QLabel*>(view)->text(), view->font(), view->contentsRect()});
        break;
      case ui::Kind::Button: {
        QStyleOptionButton option;
        option.initFrom(view);
        const QRect room =
            view->style()->subElementRect(QStyle::SE_PushButtonContents, &option, view);
        captions.push_back({name, qobject_cast<QPushButton*>(view)->text(), view->font(), room});
        break;
      }
      case ui::Kind::Frame:
        captions.push_back(
            {name, QString::fromStdString(static_cast<const ui::Frame*>(control)->caption()),
             view->font(), view->rect()});
        break;
      case ui::Kind::TabStrip: {
        // Only the first QTabBar found under the view is measured.
        const QTabBar* bar = view->findChild<QTabBar*>();
        for (int tab = 0; tab < bar->count(); ++tab)
          captions.push_back({name, bar->tabText(tab), bar->font(), bar->tabRect(tab)});
        break;
      }
      default:
        break;
    }
  }
  return captions;
}

TEST_F(ScreenWindowTest, EveryCaptionOfEveryScreenFitsItsPlace) {
  for (ui::Form* form : EveryScreen()) {
    const qtfront::FormWindow* window = ShowWindow(*form);
    for (const Caption& caption : CaptionsOf(*form, *window)) {
      // Empty text would trivially fit and carries nothing to measure.
      if (caption.text.isEmpty()) continue;  // a hotspot, or a value not yet shown
      const QFontMetrics metrics(caption.font);
      const std::string where =
          form->name() + "." + caption.control + " \"" + caption.text.toStdString() + "\"";
      // Width and height are checked apart. For example, a caption 85 pixels wide fails in a
      // 81-pixel room even if its height fits.
      EXPECT_LE(metrics.horizontalAdvance(caption.text), caption.room.width()) << where;
      EXPECT_LE(metrics.height(), caption.room.height()) << where;
    }
  }
}

TEST_F(ScreenWindowTest, ALeadLinePreviewOf1200TwipsShowsItsSixPlayers) {
  franchise::Startup& startup = screens.startup();
  const qtfront::FormWindow* window = ShowWindow(startup);
  startup.Frame1.setVisible(true);
  startup.List1.setItems({"LF", "CF", "RF", "LD", "RD", "GO"});
  QApplication::processEvents();
  auto* list = qobject_cast<QListWidget*>(window->viewOf(startup.List1));
  // Every row is measured by the first row's height.
  const QRect row = list->visualItemRect(list->item(0));
  // Six whole rows fill the list, the goalie's last.
  EXPECT_EQ(6 * row.height(), list->viewport()->height());
  // bottom() is inclusive, so a last row that ends flush with the viewport has its bottom at
  // height - 1.
  EXPECT_EQ(list->visualItemRect(list->item(5)).bottom(), list->viewport()->height() - 1);
  EXPECT_LE(QFontMetrics(list->font()).height(), row.height());
}

TEST_F(ScreenWindowTest, EveryListOfEveryScreenShowsOnlyWholeRows) {
  for (ui::Form* form : EveryScreen()) {
    const qtfront::FormWindow* window = ShowWindow(*form);
    for (const ui::Control* control : form->controls()) {
      auto* list = qobject_cast<QListWidget*>(window->viewOf(*control));
      if (!list) continue;
      const std::string where = form->name() + "." + control->name();
      // The added item gives even an empty list a row to measure, and it is the last item, so
      // count() - 1 finds it.
      list->addItem("row");  // the view's own, to measure a row by
      const int row = list->visualItemRect(list->item(list->count() - 1)).height();
      const int shown = list->viewport()->height();
      ASSERT_GT(row, 0) << where;
      EXPECT_GE(shown, row) << where;
      // A non-zero remainder means a row is cut off. For example, a 100-pixel viewport with
      // 16-pixel rows shows six rows and 4 pixels of a seventh.
      EXPECT_EQ(shown % row, 0) << where << ": " << shown << " pixels of rows of " << row;
      // The Qt list may not be taller than the model's height converted by Pixels.
      EXPECT_LE(list->height(), qtfront::Pixels(control->rect().height)) << where;
    }
  }
}

TEST_F(ScreenWindowTest, ADoubleClickedPlayerOpensHisCardAndItsGlyphClosesIt) {
  franchise::Franchise& screen = screens.franchise();
  screen.FillRosters({"Ann Smith,GO,81,82,83,84,85,23,N", "Bo Berg,RD,77,70,71,72,73,19,Y"});
  const qtfront::FormWindow* window = ShowWindow(screen);
  screen.XTab1.setCurrent(3);
  QApplication::processEvents();
  auto* list = qobject_cast<QListWidget*>(window->viewOf(screen.TrainingRoster));
  list->setCurrentRow(0);
  // The signal is emitted directly rather than built from mouse events, so only the screen's
  // handling of a double-click is tested.
  emit list->itemDoubleClicked(list->item(0));
  QApplication::processEvents();

  franchise::FPlayer& card = screens.playerCard();
  const qtfront::FormWindow* cardWindow = host.windowOf(card);
  ASSERT_NE(cardWindow, nullptr);
  EXPECT_TRUE(cardWindow->isVisible());
  EXPECT_EQ(cardWindow->windowTitle(), "Player Stats");
  EXPECT_EQ(cardWindow->size(), QSize(217, 121));
  // The card's centre must match the centre of the primary screen's available area, not of the
  // franchise window.
  EXPECT_EQ(cardWindow->geometry().center(),
            QGuiApplication::primaryScreen()->availableGeometry().center());
  auto label = [&](const ui::Label& model) {
    return qobject_cast<QLabel*>(cardWindow->viewOf(model));
  };
  EXPECT_EQ(label(card.Label10)->text(), "Bo Berg");
  EXPECT_GT(label(card.Label10)->font().pixelSize(), label(card.Label9)->font().pixelSize());
  EXPECT_EQ(label(card.Label9)->text(), "77");
  EXPECT_EQ(label(card.Label1)->text(), "19");
  EXPECT_TRUE(label(card.Label2)->font().underline());
  EXPECT_EQ(label(card.Label2)->geometry().topLeft(), QPoint(120, 80));

  // The glyph lies on the strip's tab row, clear of the lone tab: a click at
  // its place reaches it.
  QWidget* glyph = cardWindow->viewOf(card.Label5);
  // childAt at the glyph's centre, in window coordinates, must return the glyph itself, so no tab
  // or sibling covers that point.
  const QPoint place = glyph->mapTo(cardWindow, glyph->rect().center());
  ASSERT_EQ(cardWindow->childAt(place), glyph);
  const QPoint at = glyph->rect().center();
  // Press and release are sent in turn. The press carries LeftButton among the held buttons and
  // the release carries none. sendEvent delivers each one at once, so no processEvents is needed
  // before the checks.
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, glyph->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(glyph, &event);
  }
  EXPECT_FALSE(cardWindow->isVisible());
  EXPECT_FALSE(card.visible());
}

// The release screen stays above the draft screen, as a dialog does.
TEST_F(ScreenWindowTest, TheReleaseScreensWindowIsOwnedByTheDraftScreensWindow) {
  const qtfront::FormWindow* draftWindow = ShowWindow(screens.draftScreen());
  const qtfront::FormWindow* releaseWindow = ShowWindow(screens.selectDraft());
  ASSERT_NE(releaseWindow, nullptr);
  // The release window has the draft window as its Qt parent yet is still a top-level window.
  // transientParent ties the two together at the window-system level.
  EXPECT_EQ(releaseWindow->parentWidget(), draftWindow);
  EXPECT_TRUE(releaseWindow->isWindow());
  EXPECT_EQ(releaseWindow->windowHandle()->transientParent(), draftWindow->windowHandle());
}

}  // namespace
