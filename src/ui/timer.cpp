/*
 * Each timer adds itself to its form when built, and setEnabled tells the form only when the state
 * actually flips.
 */
#include "ui/timer.h"

#include "ui/form.h"

namespace ui {

Timer::Timer(Form& form, int intervalMs) : form_(form), interval_(intervalMs) { form_.add(*this); }

void Timer::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  form_.timerChanged(*this);
}

void Timer::tick() {
  if (enabled_ && onTimer) onTimer();
}

}  // namespace ui
