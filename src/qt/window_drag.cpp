#include "qt/window_drag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace qtfront {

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
  if (event->type() == QEvent::MouseButtonRelease) {
    Disarm();
  } else if (event->type() == QEvent::MouseMove) {
    auto* move = static_cast<QMouseEvent*>(event);
    if (move->buttons() == Qt::NoButton) {
      Disarm();
    } else if ((move->globalPosition().toPoint() - pressedAt_).manhattanLength() >=
               QApplication::startDragDistance()) {
      QPointer<QWindow> window = window_;
      Disarm();
      if (window) window->startSystemMove();
      return true;
    }
  }
  return false;
}

}  // namespace qtfront
