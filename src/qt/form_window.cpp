#include "qt/form_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include "qt/control_views.h"
#include "qt/pictures.h"

namespace qtfront {

namespace {

// An owned window is a dialog to the window system: X11 window managers keep
// a window above its owner only by WM_TRANSIENT_FOR, which Qt gives dialogs
// alone, never a plain window with a parent.
Qt::WindowFlags FlagsFor(const ui::WindowLook& look, bool owned) {
  const Qt::WindowFlags type = owned ? Qt::Dialog : Qt::Window;
  return look.titleBar ? type : type | Qt::FramelessWindowHint;
}

}  // namespace

FormWindow::FormWindow(ui::Form& form, QWidget* owner)
    : QWidget(owner, FlagsFor(form.look(), owner != nullptr)), form_(form) {
  const ui::WindowLook& look = form.look();
  setWindowTitle(QString::fromStdString(look.caption));
  setFixedSize(Pixels(look.width), Pixels(look.height));
  setFont(ScreenFont());
  buildViews();
  buildClocks();
  form.setObserver(this);
}

// Qt marks a minimised native window to be mapped minimised and keeps that
// mark when the window system restores the window, so the next show would
// map it minimised again. A hidden window that was minimised gets a fresh
// native window, which starts normal.
void FormWindow::showRestored() {
  if (minimised_ && !isVisible()) {
    windowHandle()->destroy();
    minimised_ = false;
  }
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void FormWindow::minimise() {
  showMinimized();
  minimised_ = true;
}

QWidget* FormWindow::viewOf(const ui::Control& control) const {
  auto found = views_.find(&control);
  return found == views_.end() ? nullptr : found->second;
}

QTimer* FormWindow::clockOf(const ui::Timer& timer) const {
  auto found = clocks_.find(&timer);
  return found == clocks_.end() ? nullptr : found->second.timer;
}

// Controls come in declaration order, so a container always precedes what
// it holds, and a widget made later lies above its earlier siblings.
void FormWindow::buildViews() {
  for (ui::Control* control : form_.controls()) {
    QWidget* parent = this;
    if (const ui::Parent place = control->parent(); place.container) {
      parent = ChildArea(*place.container, *views_.at(place.container), place.page);
    }
    views_[control] = CreateView(*control, parent);
  }
  refreshAll();
}

void FormWindow::buildClocks() {
  for (ui::Timer* timer : form_.timers()) {
    auto* clock = new QTimer(this);
    clock->setInterval(timer->interval());
    connect(clock, &QTimer::timeout, this, [this, timer] { tick(*timer); });
    clocks_[timer].timer = clock;
    if (timer->enabled()) clock->start();
  }
}

// A tick that lets messages run is not entered again by its own clock.
void FormWindow::tick(ui::Timer& timer) {
  Clock& clock = clocks_.at(&timer);
  if (clock.ticking) return;
  clock.ticking = true;
  timer.tick();
  clock.ticking = false;
}

void FormWindow::timerChanged(ui::Form&, ui::Timer& timer) {
  QTimer* clock = clockOf(timer);
  if (!clock) return;
  if (timer.enabled()) {
    clock->start();
  } else {
    clock->stop();
  }
}

void FormWindow::formChanged(ui::Form&) {
  if (syncPending_) return;
  syncPending_ = true;
  QTimer::singleShot(0, this, [this] { sync(); });
}

void FormWindow::sync() {
  syncPending_ = false;
  ++syncCount_;
  for (ui::Control* control : form_.controls()) {
    if (control->takeDirty()) RefreshView(*control, *views_.at(control));
  }
}

void FormWindow::refreshAll() {
  for (ui::Control* control : form_.controls()) {
    control->takeDirty();
    RefreshView(*control, *views_.at(control));
  }
}

void FormWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToColor(form_.look().backColor));
  painter.drawPixmap(0, 0, ArtPixmap(form_.look().background));
}

// Only a press on the background itself is the form's; presses that a
// control passed on (a frame, a disabled button) are not.
void FormWindow::mousePressEvent(QMouseEvent* event) {
  if (childAt(event->position().toPoint())) return;
  if (form_.onMouseDown) form_.onMouseDown();
}

// Screens close through their own controls; a window with a title bar that
// the user closes is hidden, as its model expects.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (form_.look().titleBar) form_.Hide();
}

}  // namespace qtfront
