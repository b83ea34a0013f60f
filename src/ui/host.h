#pragma once
// Everything the platform does for the game: running queued window messages,
// waiting, the clock, message and input boxes, and the windows themselves.
// The Qt front end implements it; tests use a scripted one.
#include <string>

#include "ui/pump.h"

namespace ui {

class Form;

enum class Icon { Critical, Information, Question };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

class Host : public Pump {
 public:
  // Lets queued window messages run now, however recently they last ran,
  // for the moment a click must be seen before the next job starts. A host
  // that never holds messages back simply runs them.
  virtual void DoEventsNow() { DoEvents(); }

  // A modal box titled "Tarvolink".
  virtual Answer MessageBox(const std::string& text, Icon icon, Buttons buttons) = 0;
  // A modal input box titled "Tarvolink"; a cancelled box gives "".
  virtual std::string InputBox(const std::string& prompt) = 0;

  // Windows. Show and hide also set the form's visible flag.
  virtual void ShowForm(Form& form) = 0;
  virtual void HideForm(Form& form) = 0;
  virtual void Minimise(Form& form) = 0;
  virtual void BringToFront(Form& form) = 0;
  // Places `form` just right of `anchor`, as a tool beside it.
  virtual void PlaceBeside(Form& form, const Form& anchor) = 0;
  // Moves the window with the mouse until the button is released.
  virtual void DragWindow(Form& form) = 0;

  // Opens a web address in the default browser; failures are not reported.
  virtual void OpenAddress(const std::string& address) = 0;
  // Ends the program at once: no question, no save.
  [[noreturn]] virtual void EndProgram() = 0;
};

// Shorthand for the two boxes every screen uses.
inline void Inform(Host& host, const std::string& text) {
  host.MessageBox(text, Icon::Information, Buttons::Ok);
}
inline void Refuse(Host& host, const std::string& text) {
  host.MessageBox(text, Icon::Critical, Buttons::Ok);
}

}  // namespace ui
