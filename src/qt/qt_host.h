#pragma once
// The platform for the game on Qt: window messages, waits, the clock, the
// message and input boxes, and one window per screen, made on its first use
// and kept for the run.
#include <chrono>
#include <memory>
#include <unordered_set>
#include <vector>

#include "qt/folder_lock.h"
#include "qt/form_window.h"
#include "qt/window_drag.h"
#include "ui/host.h"

namespace qtfront {

class QtHost : public ui::Host {
 public:
  ~QtHost() override;

  // Runs queued messages only when about 10 ms have passed since the last
  // run, so long work that calls it after every step keeps its speed.
  void DoEvents() override;
  void DoEventsNow() override;
  // Sleeps in a nested event loop, checking `done` whenever the loop is
  // about to wait and on a short timer.
  void WaitUntil(const std::function<bool()>& done) override;
  double Clock() override;

  ui::Answer MessageBox(const std::string& text, ui::Icon icon, ui::Buttons buttons) override;
  std::string InputBox(const std::string& prompt) override;

  void ShowForm(ui::Form& form) override;
  void HideForm(ui::Form& form) override;
  void Minimise(ui::Form& form) override;
  void BringToFront(ui::Form& form) override;
  void PlaceBeside(ui::Form& form, const ui::Form& anchor) override;
  void DragWindow(ui::Form& form) override;

  void OpenAddress(const std::string& address) override;
  [[noreturn]] void EndProgram() override;
  // Holds the game's folders' locks for the rest of the run: the system lets
  // them go as EndProgram ends the process.
  void HoldUntilEnd(FolderLock lock);

  // The form's window, or null before the form was first shown or placed.
  FormWindow* windowOf(const ui::Form& form) const;

 private:
  FormWindow& windowFor(ui::Form& form);

  // One window per form, in the order made: an owner's window before the
  // windows it owns, which are its Qt children.
  std::vector<std::unique_ptr<FormWindow>> windows_;
  // Forms whose windows have a place: shown once, or put beside another.
  std::unordered_set<const ui::Form*> placed_;
  std::chrono::steady_clock::time_point lastPump_;
  WindowDrag drag_;
  FolderLock lock_;
};

}  // namespace qtfront
