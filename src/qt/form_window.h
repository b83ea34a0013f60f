#pragma once
// The one window class of the game: it renders any screen model as a window
// with a widget per control, keeps the widgets in step with the model and
// drives the model's timers. Model changes are shown by one deferred sync,
// however many arrive before it runs.
#include <QWidget>
#include <unordered_map>

#include "ui/form.h"

class QTimer;

namespace qtfront {

class FormWindow : public QWidget, public ui::FormObserver {
 public:
  // The window observes `form` from here on. The host keeps one window per
  // form for the program's whole run, and the program ends without taking
  // either down, so neither outlives the other in use. A window with an
  // `owner` is that window's Qt child and is kept above it.
  explicit FormWindow(ui::Form& form, QWidget* owner = nullptr);

  const ui::Form& form() const { return form_; }

  // Shows the window restored and in front, however it was minimised before.
  void showRestored();
  void minimise();

  QWidget* viewOf(const ui::Control& control) const;
  QTimer* clockOf(const ui::Timer& timer) const;
  // How many deferred syncs have run.
  int syncCount() const { return syncCount_; }

  void formChanged(ui::Form& form) override;
  void timerChanged(ui::Form& form, ui::Timer& timer) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Clock {
    QTimer* timer = nullptr;
    bool ticking = false;
  };

  void buildViews();
  void buildClocks();
  void tick(ui::Timer& timer);
  void sync();
  void refreshAll();

  ui::Form& form_;
  std::unordered_map<const ui::Control*, QWidget*> views_;
  std::unordered_map<const ui::Timer*, Clock> clocks_;
  bool syncPending_ = false;
  int syncCount_ = 0;
  // Minimised since its native window was made: that window may still ask
  // the window system to map it minimised.
  bool minimised_ = false;
};

}  // namespace qtfront
