#pragma once
// A screen's timer: an interval and an on/off state. The front end drives it
// with a real timer; tests tick it by hand.
#include <functional>

namespace ui {

class Form;

class Timer {
 public:
  Timer(Form& form, int intervalMs);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  int interval() const { return interval_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  std::function<void()> onTimer;
  // One tick, as the clock would deliver it: nothing when the timer is off.
  void tick();

 private:
  Form& form_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace ui
