/*
 * Passes showing and hiding to the host, which also sets the visible flag, and passes change
 * notices on to the form's observer.
 */
#include "ui/form.h"

#include "ui/host.h"

namespace ui {

Form::Form(Host& host, std::string name, WindowLook look, Form* owner)
    : host_(host), name_(std::move(name)), look_(std::move(look)), owner_(owner) {}

void Form::Show() { host_.ShowForm(*this); }

void Form::Hide() { host_.HideForm(*this); }

// With no observer set, the notice is simply dropped.
void Form::markChanged() {
  if (observer_) observer_->formChanged(*this);
}

void Form::timerChanged(Timer& timer) {
  if (observer_) observer_->timerChanged(*this, timer);
}

}  // namespace ui
