/*
 * Checks qtfront::QtHost: its event pumping, its clock, the message and input boxes it shows
 * modally, and how it creates, places, hides and restores one FormWindow for each ui::Form. The
 * boxes block until they are closed, so each test queues its answer with WhenModal before the call
 * that opens one. Window forms are made with a given width, a fixed height of 3000 and,
 * optionally, an owner, to test centring, ownership and placement against the primary screen's
 * available area.
 */
#include "qt/qt_host.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

class Window : public ui::Form {
 public:
  // `centred` asks the host to centre the window on the screen; `owner`, when given, makes this
  // form's window a dialog of the owner's.
  Window(ui::Host& host, int width, bool centred, ui::Form* owner = nullptr)
      : ui::Form(host, "Window", {"Window", width, 3000, false, 0xFFFFFF, ui::Art::None, centred},
                 owner) {}
};

// Runs `answer` on the modal box the host is about to open.
void WhenModal(std::function<void(QWidget&)> answer) {
  // A zero timer fires only once the box's own modal loop is running, and by then the box is the
  // active modal widget.
  QTimer::singleShot(0, [answer] { answer(*QApplication::activeModalWidget()); });
}

QRect ScreenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

TEST(QtHost, DoEventsRunsQueuedWork) {
  qtfront::QtHost host;
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  host.DoEvents();
  EXPECT_TRUE(ran);
}

TEST(QtHost, DoEventsNowRunsQueuedWorkEvenRightAfterAPump) {
  qtfront::QtHost host;
  host.DoEvents();
  bool ran = false;
  QTimer::singleShot(0, [&] { ran = true; });
  // A DoEvents just before must not stop DoEventsNow from running work queued after it.
  host.DoEventsNow();
  EXPECT_TRUE(ran);
}

TEST(QtHost, WaitUntilReturnsOnceEventsMakeItTrue) {
  qtfront::QtHost host;
  int steps = 0;
  // Each step queues the next until steps reaches 3, so the condition turns true only after three
  // separate event passes, and WaitUntil must keep pumping through all of them.
  std::function<void()> step = [&] {
    if (++steps < 3) QTimer::singleShot(0, step);
  };
  QTimer::singleShot(0, step);
  host.WaitUntil([&] { return steps == 3; });
  EXPECT_EQ(steps, 3);
}

TEST(QtHost, ClockCountsSecondsSinceMidnight) {
  qtfront::QtHost host;
  const double now = host.Clock();
  EXPECT_GE(now, 0);
  // A day has 86400 seconds, so the clock must stay below it.
  EXPECT_LT(now, 86400);
}

TEST(QtHost, MessageBoxesAreTitledAndAnswered) {
  struct Case {
    ui::Icon icon;
    ui::Buttons buttons;
    QMessageBox::Icon shownIcon;
    QMessageBox::StandardButton press;
    ui::Answer answer;
    // The button Enter would press: for the critical Yes/No box it is No, not Yes.
    QMessageBox::StandardButton byEnter;  // the default button
  };
  const Case cases[] = {
      {ui::Icon::Critical, ui::Buttons::Ok, QMessageBox::Critical, QMessageBox::Ok, ui::Answer::Ok,
       QMessageBox::Ok},
      {ui::Icon::Question, ui::Buttons::YesNo, QMessageBox::Question, QMessageBox::Yes,
       ui::Answer::Yes, QMessageBox::Yes},
      {ui::Icon::Critical, ui::Buttons::YesNo, QMessageBox::Critical, QMessageBox::No,
       ui::Answer::No, QMessageBox::No},
  };
  qtfront::QtHost host;
  for (const Case& c : cases) {
    QString title, text;
    QMessageBox::Icon icon{};
    WhenModal([&](QWidget& modal) {
      auto& box = dynamic_cast<QMessageBox&>(modal);
      EXPECT_EQ(box.defaultButton(), box.button(c.byEnter));
      title = box.windowTitle();
      text = box.text();
      icon = box.icon();
      box.button(c.press)->click();
    });
    EXPECT_EQ(host.MessageBox("Sure?", c.icon, c.buttons), c.answer);
    EXPECT_EQ(title, "Tarvolink");
    EXPECT_EQ(text, "Sure?");
    EXPECT_EQ(icon, c.shownIcon);
  }
}

// A title bar sets the title beside the window's icon and its minimise,
// maximise and close buttons, some 30 pixels each.
int TitleBarWidth(const QString& title) {
  // The bold font Qt uses for subwindow title bars, plus 120 pixels for the icon and three
  // buttons; a 60-pixel title gives 180.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + 4 * 30;
}

TEST(QtHost, BoxesAreWideEnoughForTheirTitleAndText) {
  qtfront::QtHost host;
  const QString longText =
      "The new league could not be built: the team file \"Denver North Stars\" in \"Rank F\" "
      "could not be written.";
  for (const QString& text : {QString("File saved!"), QString("Sure?"), longText}) {
    SCOPED_TRACE(text.toStdString());
    int width = 0, titleWidth = 0;
    bool textWhole = false;
    WhenModal([&](QWidget& modal) {
      width = modal.width();
      titleWidth = TitleBarWidth(modal.windowTitle());
      // The text is shown whole: on one line, or wrapped within its label.
      for (const QLabel* label : modal.findChildren<QLabel*>())
        if (label->text() == text)
          textWhole = label->wordWrap() ||
                      label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
      dynamic_cast<QMessageBox&>(modal).button(QMessageBox::Ok)->click();
    });
    host.MessageBox(text.toStdString(), ui::Icon::Information, ui::Buttons::Ok);
    EXPECT_GE(width, titleWidth);
    EXPECT_TRUE(textWhole);
  }
  // The input box must be as wide as its title too; it is cancelled, since only its width matters
  // here.
  int width = 0, titleWidth = 0;
  WhenModal([&](QWidget& modal) {
    width = modal.width();
    titleWidth = TitleBarWidth(modal.windowTitle());
    dynamic_cast<QInputDialog&>(modal).reject();
  });
  host.InputBox("Week?");
  EXPECT_GE(width, titleWidth);
}

TEST(QtHost, InputBoxGivesTheTextOrNothingWhenCancelled) {
  qtfront::QtHost host;
  WhenModal([](QWidget& modal) {
    auto& box = dynamic_cast<QInputDialog&>(modal);
    EXPECT_EQ(box.windowTitle(), "Tarvolink");
    box.setTextValue("Week 7");
    box.accept();
  });
  EXPECT_EQ(host.InputBox("Simulate to which week?"), "Week 7");
  WhenModal([](QWidget& modal) {
    dynamic_cast<QInputDialog&>(modal).setTextValue("Week 9");
    dynamic_cast<QInputDialog&>(modal).reject();
  });
  // A cancelled box gives an empty string even when text had been entered.
  EXPECT_EQ(host.InputBox("Simulate to which week?"), "");
}

TEST(QtHost, ShowCentresOnceAndKeepsOneWindowPerForm) {
  qtfront::QtHost host;
  Window form(host, 4500, true);
  EXPECT_EQ(host.windowOf(form), nullptr);
  host.ShowForm(form);
  qtfront::FormWindow* window = host.windowOf(form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(form.visible());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), "Window");
  // The first show centres the window on the primary screen's available area.
  EXPECT_EQ(window->geometry().center(), ScreenArea().center());

  host.HideForm(form);
  EXPECT_FALSE(form.visible());
  EXPECT_FALSE(window->isVisible());
  window->move(10, 20);  // where the user dragged it
  host.Minimise(form);
  host.ShowForm(form);
  EXPECT_EQ(host.windowOf(form), window);
  EXPECT_FALSE(window->isMinimized());
  // The second show reuses the same window, undoes the minimise and keeps the dragged position:
  // centring happens only on the first show.
  EXPECT_EQ(window->pos(), QPoint(10, 20));
}

TEST(QtHost, AShowAfterAMinimiseComesUpRestored) {
  qtfront::QtHost host;
  Window form(host, 4500, true);
  host.ShowForm(form);
  qtfront::FormWindow* window = host.windowOf(form);
  host.Minimise(form);
  EXPECT_TRUE(window->isMinimized());
  window->setWindowState(Qt::WindowNoState);  // the player restores it
  // Captured so the check below can show that hiding and showing again made a new native window.
  const WId native = window->winId();
  host.HideForm(form);
  host.ShowForm(form);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isMinimized());
  // The old native window could still ask to be mapped minimised.
  EXPECT_NE(window->winId(), native);
}

// A dialog of its owner's window, whichever of the two is shown first, yet a
// frameless window of its own that hides alone; the host then takes both
// down without deleting one twice.
TEST(QtHost, AnOwnedFormsWindowIsAFramelessDialogOfItsOwnersWindow) {
  // Both orders are run, since the owned window may be made before or after its owner's window.
  for (const bool ownerFirst : {true, false}) {
    SCOPED_TRACE(ownerFirst ? "owner shown first" : "owned shown first");
    qtfront::QtHost host;
    Window owner(host, 4500, true), owned(host, 3000, true, &owner);
    host.ShowForm(ownerFirst ? owner : owned);
    host.ShowForm(ownerFirst ? owned : owner);
    const qtfront::FormWindow* ownerWindow = host.windowOf(owner);
    const qtfront::FormWindow* window = host.windowOf(owned);
    EXPECT_EQ(ownerWindow->parentWidget(), nullptr);
    EXPECT_EQ(window->parentWidget(), ownerWindow);
    EXPECT_EQ(window->windowType(), Qt::Dialog);
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_NE(window->windowHandle(), ownerWindow->windowHandle());
    EXPECT_EQ(window->windowHandle()->transientParent(), ownerWindow->windowHandle());

    host.HideForm(owned);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(ownerWindow->isVisible());
    host.ShowForm(owned);
    EXPECT_EQ(host.windowOf(owned), window);
    EXPECT_TRUE(window->isVisible());
  }
}

TEST(QtHost, PlaceBesideStandsRightOfTheAnchorWithinTheScreen) {
  qtfront::QtHost host;
  Window anchor(host, 4500, true), tool(host, 3000, false);
  host.ShowForm(anchor);
  host.PlaceBeside(tool, anchor);
  host.ShowForm(tool);
  const QRect anchorFrame = host.windowOf(anchor)->frameGeometry();
  // One pixel right of the anchor's frame, top edges level.
  EXPECT_EQ(host.windowOf(tool)->pos(), QPoint(anchorFrame.right() + 1, anchorFrame.top()));

  // Moving the anchor to 50 pixels from the screen's right edge leaves no room beside it, so the
  // tool is pulled back until its frame's right edge meets the screen's.
  host.windowOf(anchor)->move(ScreenArea().right() - 50, ScreenArea().top());
  host.PlaceBeside(tool, anchor);
  EXPECT_EQ(host.windowOf(tool)->frameGeometry().right(), ScreenArea().right());
}

}  // namespace
