#pragma once
// The base of every drawn control of a screen model. A control knows its
// place in twips and its parent (the form, a frame or one page of a tab
// strip); every change marks it dirty so the front end can show it later,
// many changes in a row costing one redraw.
#include <functional>
#include <string>

namespace ui {

class Form;

constexpr int kTwipsPerPixel = 15;

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class Kind {
  Label,
  Button,
  TextBox,
  ListBox,
  ComboBox,
  ProgressBar,
  Frame,
  TabStrip,
  FileList,
  Picture
};

class Control;

// Where a control sits: on the form itself (no container), inside a frame,
// or on one page of a tab strip.
struct Parent {
  Control* container = nullptr;
  int page = 0;
};

enum class Cursor { Normal, UpArrow };

class Control {
 public:
  Control(Form& form, std::string name, Kind kind, Rect rect, Parent parent);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  Form& form() const { return form_; }
  const Rect& rect() const { return rect_; }
  Parent parent() const { return parent_; }

  bool visible() const { return visible_; }
  void setVisible(bool visible);
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  Cursor cursor() const { return cursor_; }
  void setCursor(Cursor cursor);

  // User events; a screen binds them to its named handlers.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onMouseDown;

  // Raises the click event as a user's click would: only when the control
  // and every container above it are visible and enabled.
  void click();
  void dblClick();
  bool reachable() const;

  // Front-end bookkeeping: whether the control changed since last shown.
  bool takeDirty();

 protected:
  void touch();

 private:
  Form& form_;
  std::string name_;
  Kind kind_;
  Rect rect_;
  Parent parent_;
  bool visible_ = true;
  bool enabled_ = true;
  Cursor cursor_ = Cursor::Normal;
  bool dirty_ = true;
};

}  // namespace ui
