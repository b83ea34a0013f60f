/*
 * Keeps a control's visible, enabled and cursor state and raises its click events only when it can
 * be reached. One dirty flag per control is set by touch and cleared by takeDirty, and the form
 * hears only of the first change after each clear.
 */
#include "ui/control.h"

#include "ui/form.h"

namespace ui {

Control::Control(Form& form, std::string name, Kind kind, Rect rect, Parent parent)
    : form_(form), name_(std::move(name)), kind_(kind), rect_(rect), parent_(parent) {
  form_.add(*this);
}

void Control::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  touch();
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  touch();
}

void Control::setCursor(Cursor cursor) {
  cursor_ = cursor;
  touch();
}

bool Control::reachable() const {
  // The walk goes up through the containers and ends at the form, whose container is null.
  for (const Control* c = this; c; c = c->parent_.container) {
    if (!c->visible_ || !c->enabled_) return false;
  }
  return true;
}

void Control::click() {
  if (reachable() && onClick) onClick();
}

void Control::dblClick() {
  if (reachable() && onDblClick) onDblClick();
}

bool Control::takeDirty() {
  bool was = dirty_;
  dirty_ = false;
  return was;
}

void Control::touch() {
  if (dirty_) return;
  dirty_ = true;
  form_.markChanged();
}

}  // namespace ui
