#pragma once
// A screen model: its window's look, its controls in stacking order (later
// ones lie above earlier ones), its timers, and whether it is shown. The
// screens of the game derive from it and declare their controls as members.
#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/timer.h"

namespace ui {

class Host;

// The front end's view of a form: told when something changed, so it can
// redraw once for any number of changes.
class FormObserver {
 public:
  virtual ~FormObserver() = default;
  virtual void formChanged(Form& form) = 0;
  virtual void timerChanged(Form& form, Timer& timer) = 0;
};

struct WindowLook {
  std::string caption;
  int width = 0;  // client area in twips
  int height = 0;
  bool titleBar = false;  // the rest are borderless
  Rgb backColor = 0xF0F0F0;
  Art background = Art::None;
  bool centred = true;  // else the system places it when first shown
};

class Form {
 public:
  // An owned form's window stays above its owner's, as a dialog does, and
  // moves and hides on its own.
  Form(Host& host, std::string name, WindowLook look, Form* owner = nullptr);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  Host& host() const { return host_; }
  const std::string& name() const { return name_; }
  const WindowLook& look() const { return look_; }
  Form* owner() const { return owner_; }

  bool visible() const { return visible_; }
  void Show();
  void Hide();

  // A press on the form's own background (not on a control).
  std::function<void()> onMouseDown;

  const std::vector<Control*>& controls() const { return controls_; }
  const std::vector<Timer*>& timers() const { return timers_; }

  // Bookkeeping for controls, timers and the host.
  void add(Control& control) { controls_.push_back(&control); }
  void add(Timer& timer) { timers_.push_back(&timer); }
  void markChanged();
  void timerChanged(Timer& timer);
  void setObserver(FormObserver* observer) { observer_ = observer; }
  void setShown(bool shown) { visible_ = shown; }

 private:
  Host& host_;
  std::string name_;
  WindowLook look_;
  Form* owner_;
  bool visible_ = false;
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
  FormObserver* observer_ = nullptr;
};

}  // namespace ui
