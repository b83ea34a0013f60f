#pragma once
// Moves a window with the mouse from a press on its background or tab
// strip. The move is handed to the window system only once the mouse really
// moves with the button held: a plain click (a tab switch) never starts a
// move that could outlive its button.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWindow>

namespace qtfront {

class WindowDrag : public QObject {
 public:
  // Waits for the drag of the press now in progress, if a button is down.
  void Arm(QWindow* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Disarm();

  QPointer<QWindow> window_;
  QPoint pressedAt_;
};

}  // namespace qtfront
