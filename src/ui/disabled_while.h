#pragma once
// Disables controls for the length of a scope and then gives each back the
// state it had, so a long job cannot be started again from its own screen.
#include <initializer_list>
#include <utility>
#include <vector>

#include "ui/control.h"

namespace ui {

class DisabledWhile {
 public:
  DisabledWhile(std::initializer_list<Control*> controls) {
    for (Control* control : controls) {
      saved_.emplace_back(control, control->enabled());
      control->setEnabled(false);
    }
  }
  // Given back last first, so a control named twice ends as it began.
  ~DisabledWhile() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) it->first->setEnabled(it->second);
  }
  DisabledWhile(const DisabledWhile&) = delete;
  DisabledWhile& operator=(const DisabledWhile&) = delete;

 private:
  std::vector<std::pair<Control*, bool>> saved_;
};

}  // namespace ui
