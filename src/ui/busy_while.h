#pragma once
// Marks a job as running for the length of a scope. The flag gets back the
// value it had on entry, also when the job throws or runs inside another job
// that holds the same flag, so no path can leave a screen stuck as busy.
namespace ui {

class BusyWhile {
 public:
  explicit BusyWhile(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~BusyWhile() { flag_ = was_; }
  BusyWhile(const BusyWhile&) = delete;
  BusyWhile& operator=(const BusyWhile&) = delete;

 private:
  bool& flag_;
  bool was_;
};

}  // namespace ui
