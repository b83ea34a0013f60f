#pragma once
// The part of the platform that long work needs: running queued window
// messages, waiting while they run, and the clock. Code that only computes
// and reads or writes files takes this, so it can never open a box or end
// the program.
#include <functional>

namespace ui {

class Pump {
 public:
  virtual ~Pump() = default;

  // Lets queued window messages run, so screens stay live during long work.
  virtual void DoEvents() = 0;
  // Runs the screens until `done` holds (the user's match, a pause).
  virtual void WaitUntil(const std::function<bool()>& done) = 0;
  // Seconds since midnight.
  virtual double Clock() = 0;
};

}  // namespace ui
