/*
 * Checks that a qtfront::FormWindow built over a sample ui::Form keeps its Qt widgets in step with
 * the form's model, and that user input comes back to the model. The fixture holds a scripted
 * host, the form and the window made from it, and reaches a control's widget through viewOf and a
 * timer's QTimer through clockOf. Model changes reach the widgets only at a later sync, so tests
 * that change the model call QApplication::processEvents before looking. User actions are imitated
 * by sending Qt events, or by calling widget methods that emit the signals a real click or
 * keystroke would.
 */
#include "qt/form_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <optional>

#include "scripted_host.h"

namespace {

// A small screen with one control of each kind the tests look at. The panel
// is declared after the button and covers it, as the start screen's does.
class SampleForm : public ui::Form {
 public:
  // The form's size is 7455 by 5760 in its own units; PlacesControlsAtTheirPixelGeometry expects a
  // window of 497 by 384 pixels, so one pixel is 15 units.
  explicit SampleForm(ui::Host& host)
      : ui::Form(host, "Sample", {"Sample", 7455, 5760, false, 0xFFFFFF, ui::Art::Title}) {
    // Each handler only counts or records, so a test can tell how many times, and with what
    // selection, the window called back into the model.
    Go.onClick = [this] { ++goClicks; };
    onMouseDown = [this] { ++backgroundPresses; };
    Rows.onClick = [this] {
      clickedRow = Rows.selected();
      ++rowClicks;
    };
    Rows.onDblClick = [this] { ++rowDblClicks; };
    Blink.onTimer = [this] { ++ticks; };
    Note.onClick = [this] { ++noteClicks; };
    Note.onDblClick = [this] { ++noteDblClicks; };
    // Draws the close label as a glyph instead of its "x" caption; CloseGlyphIsABoxWithACross
    // checks the drawing.
    Close.face = ui::Face::CloseGlyph;
  }

  ui::Button Go{*this, "Go", {3000, 2640, 1215, 375}, "Go"};
  ui::Label Note{*this, "Note", {120, 120, 1500, 255}, "Note"};
  ui::Label Close{*this, "Close", {6840, 240, 255, 255}, "x"};
  // Declared after Go and overlapping it (Go's pixel rectangle lies inside the panel's 8, 136,
  // 481, 225), so it hides Go while visible.
  ui::Frame Panel{*this, "Panel", {120, 2040, 7215, 3375}, "Panel"};
  // Its last two arguments are the most characters the edit accepts (12) and the frame it sits in,
  // so its geometry is taken from the panel's corner.
  ui::TextBox Name{*this, "Name", {240, 600, 2535, 285}, "Montreal", 12, {&Panel}};
  ui::TabStrip Tabs{*this, "Tabs", {4500, 600, 2955, 1200}, {"One", "Two"}};
  // Placed on page 1, the second tab, so the list is not visible to the window until that tab is
  // current.
  ui::ListBox Rows{*this, "Rows", {120, 450, 2000, 615}, {"a", "b", "c"}, {&Tabs, 1}};
  ui::ComboBox League{
      *this, "League", {240, 1200, 1815, 315}, "Select Rank", {"Rank F", "Rank E"}, {&Panel}};
  // The 1000 is the interval in milliseconds that TimersRunWithTheModel reads back from the
  // QTimer; the timer starts disabled.
  ui::Timer Blink{*this, 1000};

  int goClicks = 0;
  int backgroundPresses = 0;
  // Starts at -2, a value no row click records, so a test can tell whether the click handler ran
  // at all.
  int clickedRow = -2;
  int rowClicks = 0;
  int rowDblClicks = 0;
  int ticks = 0;
  int noteClicks = 0;
  int noteDblClicks = 0;
};

// Sends a mouse event of `type` to `widget`, by default to its middle.
void Mouse(QWidget* widget, QEvent::Type type, std::optional<QPoint> where = {}) {
  const QPoint at = where.value_or(widget->rect().center());
  // The button state on a release is NoButton because no button is held once it is up; press and
  // double-click carry LeftButton in both places.
  QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// Types `text` key by key, letting the window sync after each key as it
// would between a player's keystrokes.
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
    // Letting the window sync after each key tests that a sync between keystrokes leaves what was
    // typed in the combo intact.
    QApplication::processEvents();
  }
}

class FormWindowTest : public testing::Test {
 protected:
  template <class View = QWidget>
  View* view(const ui::Control& control) {
    return qobject_cast<View*>(window.viewOf(control));
  }

  // A press as the window system delivers it: to the widget under the
  // pointer, passed up to its parents while ignored.
  void press(QPoint at) {
    // childAt gives null over the bare background, and the press then goes to the window itself,
    // which is how the form's own mouse-down is reached.
    QWidget* target = window.childAt(at) ? window.childAt(at) : &window;
    QMouseEvent event(QEvent::MouseButtonPress, target->mapFrom(&window, at),
                      window.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }

  test::ScriptedHost host;
  SampleForm form{host};
  // Declared after the form so it is built from a finished form and destroyed before it.
  qtfront::FormWindow window{form};
};

TEST_F(FormWindowTest, PlacesControlsAtTheirPixelGeometry) {
  // 7455 / 15 = 497 and 5760 / 15 = 384; Go's {3000, 2640, 1215, 375} divides the same way to 200,
  // 176, 81, 25.
  EXPECT_EQ(window.size(), QSize(497, 384));
  EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(view(form.Go)->geometry(), QRect(200, 176, 81, 25));
  EXPECT_EQ(view<QPushButton>(form.Go)->text(), "Go");

  // A frame's child sits inside the frame, a tab page's child on its page.
  EXPECT_EQ(view(form.Name)->parentWidget(), view(form.Panel));
  // Coordinates are relative to the panel: 240, 600, 2535, 285 over 15 give 16, 40, 169, 19.
  EXPECT_EQ(view(form.Name)->geometry(), QRect(16, 40, 169, 19));
  QWidget* page = view(form.Rows)->parentWidget();
  EXPECT_EQ(page->parentWidget(), view(form.Tabs));
  // The tab page covers the whole strip, 2955 / 15 by 1200 / 15, and the list's 2000 / 15 width is
  // cut down to 133.
  EXPECT_EQ(page->geometry(), QRect(0, 0, 197, 80));
  EXPECT_EQ(view(form.Rows)->geometry(), QRect(8, 30, 133, 41));
}

TEST_F(FormWindowTest, LaterControlsLieAbove) {
  // With the panel hidden the widget under Go's centre must be Go; shown again, the later-declared
  // panel must be on top.
  const QPoint onButton = view(form.Go)->geometry().center();
  form.Panel.setVisible(false);
  QApplication::processEvents();
  EXPECT_EQ(window.childAt(onButton), view(form.Go));
  form.Panel.setVisible(true);
  QApplication::processEvents();
  EXPECT_EQ(window.childAt(onButton), view(form.Panel));
}

TEST_F(FormWindowTest, ClickReachesTheHandler) {
  view<QPushButton>(form.Go)->click();
  EXPECT_EQ(form.goClicks, 1);
}

TEST_F(FormWindowTest, AThousandChangesCostOneSync) {
  for (int i = 0; i < 1000; ++i) {
    form.Note.setCaption(std::to_string(i));
    form.Go.setCaption("Go " + std::to_string(i));
    form.Rows.add("row " + std::to_string(i));
  }
  // No change reaches the widgets while the loop runs; all 3000 changes are applied together at
  // the first event pass.
  EXPECT_EQ(window.syncCount(), 0);
  QApplication::processEvents();
  EXPECT_EQ(window.syncCount(), 1);
  EXPECT_EQ(view<QLabel>(form.Note)->text(), "999");
  EXPECT_EQ(view<QPushButton>(form.Go)->text(), "Go 999");
  // The three starting rows plus the 1000 added.
  EXPECT_EQ(view<QListWidget>(form.Rows)->count(), 1003);
  QApplication::processEvents();
  // A pass with nothing changed must not sync again.
  EXPECT_EQ(window.syncCount(), 1);
}

TEST_F(FormWindowTest, ALongCaptionStaysOnOneLineCutAtTheRightEdge) {
  form.Note.setCaption("Saskatchewan Saskatchewan");
  QApplication::processEvents();
  QWidget* note = view(form.Note);
  // Renders onto white so that any pixel darker than mid-grey is text.
  QImage image(note->size(), QImage::Format_ARGB32);
  image.fill(Qt::white);
  note->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  auto inked = [&](QRect area) {
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) return true;
    return false;
  };
  // Wrapped, the first line would hold the first word alone, well short of the edge.
  EXPECT_TRUE(inked(QRect(note->width() - 8, 0, 8, note->height())));
}

TEST_F(FormWindowTest, HiddenAndDisabledControlsFollowTheModel) {
  EXPECT_FALSE(view(form.Note)->isHidden());
  form.Note.setVisible(false);
  form.Go.setEnabled(false);
  QApplication::processEvents();
  EXPECT_TRUE(view(form.Note)->isHidden());
  EXPECT_FALSE(view(form.Go)->isEnabled());
}

TEST_F(FormWindowTest, TabPagesFollowTheUserAndTheModel) {
  EXPECT_FALSE(view(form.Rows)->isVisibleTo(&window));
  auto* bar = view(form.Tabs)->findChild<QTabBar*>();
  bar->setCurrentIndex(1);  // as the user's click on the second tab
  EXPECT_EQ(form.Tabs.current(), 1);
  EXPECT_TRUE(view(form.Rows)->isVisibleTo(&window));
  form.Tabs.setCurrent(0);
  QApplication::processEvents();
  EXPECT_EQ(bar->currentIndex(), 0);
  EXPECT_FALSE(view(form.Rows)->isVisibleTo(&window));
}

TEST_F(FormWindowTest, TabStripPressRaisesItsMouseDown) {
  int stripPresses = 0;
  form.Tabs.onMouseDown = [&] { ++stripPresses; };
  // Four pixels in from the strip's bottom-right corner is on the empty page, away from the tabs
  // and the list.
  const QPoint emptyPageSpot = view(form.Tabs)->geometry().bottomRight() - QPoint(4, 4);
  press(emptyPageSpot);
  EXPECT_EQ(stripPresses, 1);
  press(view(form.Tabs)->geometry().topLeft() + QPoint(12, 6));  // on the first tab
  EXPECT_EQ(stripPresses, 2);
  // Presses on the strip, page or tab, must not reach the form's own mouse-down.
  EXPECT_EQ(form.backgroundPresses, 0);
}

TEST_F(FormWindowTest, OnlyPressesOnTheBackgroundAreTheForms) {
  // At pixel 300, 20 no control lies: Note ends at x 108, and the tab strip begins at y 40.
  press(QPoint(300, 20));
  EXPECT_EQ(form.backgroundPresses, 1);
  press(view(form.Note)->geometry().center());
  press(view(form.Panel)->geometry().center());
  EXPECT_EQ(form.backgroundPresses, 1);
}

TEST_F(FormWindowTest, ListSelectionAndDoubleClickReachTheModel) {
  form.Tabs.setCurrent(1);
  QApplication::processEvents();
  auto* list = view<QListWidget>(form.Rows);
  // setCurrentRow emits the same signal a click on the row does, so it counts as the user's
  // choice.
  list->setCurrentRow(2);  // as the user's click on the third row
  EXPECT_EQ(form.Rows.selected(), 2);
  EXPECT_EQ(form.clickedRow, 2);
  emit list->itemDoubleClicked(list->item(2));
  EXPECT_EQ(form.rowDblClicks, 1);

  form.Rows.setSelected(0);
  // Reset so the check below shows that setSelected called no click handler.
  form.clickedRow = -2;
  QApplication::processEvents();
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(form.clickedRow, -2);  // the model's own change raises no click
}

TEST_F(FormWindowTest, EveryClickOnARowRunsTheHandlerEvenOnTheChosenRow) {
  form.Tabs.setCurrent(1);
  window.show();
  QApplication::processEvents();
  auto* list = view<QListWidget>(form.Rows);
  auto mouse = [&](int row, std::initializer_list<QEvent::Type> types) {
    for (QEvent::Type type : types)
      Mouse(list->viewport(), type, list->visualItemRect(list->item(row)).center());
  };
  // A press and its release make one click; each one must run the handler even when the row is
  // already selected and the selection does not change.
  const auto click = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
  mouse(1, click);
  mouse(1, click);
  EXPECT_EQ(form.rowClicks, 2);
  EXPECT_EQ(form.Rows.selected(), 1);
  mouse(2, click);
  EXPECT_EQ(form.rowClicks, 3);
  // A double-click on the chosen row is still one click and a double-click.
  mouse(2, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
            QEvent::MouseButtonRelease});
  EXPECT_EQ(form.rowClicks, 4);
  EXPECT_EQ(form.rowDblClicks, 1);
}

TEST_F(FormWindowTest, TypingChangesTheTextBoxWithinItsLength) {
  auto* edit = view<QLineEdit>(form.Name);
  EXPECT_EQ(edit->text(), "Montreal");
  EXPECT_EQ(edit->maxLength(), 12);
  edit->setText("Quebec");
  // QLineEdit::setText does not emit textEdited, so the test emits it as typing would.
  emit edit->textEdited(edit->text());
  EXPECT_EQ(form.Name.text(), "Quebec");
}

TEST_F(FormWindowTest, TypingIntoTheComboReachesTheModelUnmangled) {
  auto* combo = view<QComboBox>(form.League);
  window.show();
  // Key events and focus reach the combo's line edit only in the active window.
  QApplication::setActiveWindow(&window);
  combo->lineEdit()->setFocus();
  combo->lineEdit()->clear();
  Type(combo->lineEdit(), "Rank C");
  EXPECT_EQ(form.League.text(), "Rank C");
  EXPECT_EQ(combo->currentText(), "Rank C");
  form.League.setText("Choose Rank");
  QApplication::processEvents();
  EXPECT_EQ(combo->currentText(), "Choose Rank");
}

TEST_F(FormWindowTest, ADoubleClickIsOneClickThenADoubleClick) {
  QWidget* note = view(form.Note);
  // The order Qt delivers a double-click in: a full click, then a double-click event and its
  // release.
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease})
    Mouse(note, type);
  EXPECT_EQ(form.noteClicks, 1);
  EXPECT_EQ(form.noteDblClicks, 1);
}

TEST_F(FormWindowTest, ListsChangeOnlyTheRowsThatChanged) {
  auto* list = view<QListWidget>(form.Rows);
  QListWidgetItem* a = list->item(0);
  form.Rows.insertTop("z");
  QApplication::processEvents();
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(0)->text(), "z");
  // The same QListWidgetItem object, not merely the same text: inserting at the top keeps the old
  // rows' items.
  EXPECT_EQ(list->item(1), a);  // kept, not rebuilt
  // From z, a, b, c to z, b: the list drops to two rows, with b second.
  form.Rows.setItems({"z", "b"});
  QApplication::processEvents();
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(1)->text(), "b");
}

// The largest line the file readers accept is a megabyte; Qt would take
// seconds over it, so a row or caption shows its first thousand characters.
TEST_F(FormWindowTest, AMegabyteRowOrCaptionShowsItsStart) {
  const std::string line(1 << 20, 'x');
  form.Rows.setItems({"a", line, "c"});
  form.Note.setCaption(line);
  QApplication::processEvents();
  auto* list = view<QListWidget>(form.Rows);
  // The first thousand characters of the 1048576-character line, followed by an ellipsis
  // character.
  const QString shown = QString(1000, 'x') + QChar(0x2026);
  EXPECT_EQ(list->item(1)->text(), shown);
  EXPECT_EQ(view<QLabel>(form.Note)->text(), shown);

  // The shortened row still counts as unchanged, and a short one shows whole.
  QListWidgetItem* kept = list->item(1);
  // Only row 0 changes, so the long row's item is kept although its shown text differs from the
  // model's text.
  form.Rows.setItems({"b", line, "c"});
  QApplication::processEvents();
  EXPECT_EQ(list->item(1), kept);
  EXPECT_EQ(list->item(0)->text(), "b");
}

TEST_F(FormWindowTest, ARowCannotBeUnselectedByHand) {
  form.Rows.setSelected(1);
  QApplication::processEvents();
  auto* list = view<QListWidget>(form.Rows);
  // The selection comes back at once, and the model still reports row 1.
  list->clearSelection();  // as a Ctrl+click on the selected row
  EXPECT_EQ(form.Rows.selected(), 1);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_TRUE(list->item(1)->isSelected());
}

TEST_F(FormWindowTest, TimersRunWithTheModel) {
  QTimer* clock = window.clockOf(form.Blink);
  EXPECT_EQ(clock->interval(), 1000);
  // The timer runs only while the model's timer is enabled, and the change takes effect without
  // waiting for a sync.
  EXPECT_FALSE(clock->isActive());
  form.Blink.setEnabled(true);
  EXPECT_TRUE(clock->isActive());
  clock->setInterval(0);  // due at once, so the test needs no real wait
  QApplication::processEvents();
  EXPECT_GE(form.ticks, 1);
  form.Blink.setEnabled(false);
  EXPECT_FALSE(clock->isActive());
}

TEST_F(FormWindowTest, CloseGlyphIsABoxWithACross) {
  QWidget* glyph = view(form.Close);
  const QImage image = glyph->grab().toImage();
  auto inked = [&](int dx, int dy) {
    // Transparent pixels are not ink, so only drawn, dark pixels count.
    const QRgb pixel = image.pixel(glyph->rect().center() + QPoint(dx, dy));
    return qAlpha(pixel) > 0 && qGray(pixel) < 100;
  };
  EXPECT_TRUE(inked(0, 0));   // where the two strokes cross
  EXPECT_FALSE(inked(2, 0));  // between them
  // Five pixels above the centre of the 17-pixel square (255 / 15) is on the box's top edge.
  EXPECT_TRUE(inked(0, -5));  // the box's top edge
}

}  // namespace
