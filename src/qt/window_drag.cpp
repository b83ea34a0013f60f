#include "qt/window_drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace qtfront {
namespace {
// Pixels the mouse moves before the window follows it: enough to tell a
// click from a drag, small enough that the window keeps to the grab point.
constexpr int kMoveDistance = 3;
}  // namespace

void WindowDrag::Arm(QWindow* window) {
  if (!window || QGuiApplication::mouseButtons() == Qt::NoButton) return;
  if (!window_) qApp->installEventFilter(this);
  window_ = window;
  pressedAt_ = QCursor::pos();
}

void WindowDrag::Disarm() {
  window_ = nullptr;
  qApp->removeEventFilter(this);
}

bool WindowDrag::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonPress) {
    Disarm();
  } else if (event->type() == QEvent::MouseMove) {
    auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons() == Qt::NoButton) {
      Disarm();
    } else if ((move->globalPosition().toPoint() - pressedAt_).manhattanLength() >= kMoveDistance) {
      QPointer<QWindow> window = window_;
      Disarm();
      if (window) window->startSystemMove();
      return true;
    }
  }
  return false;
}

}  // namespace qtfront
