#pragma once
// A host for tests: message and input boxes answered from queues (and every
// box recorded), a virtual clock, queued user actions run by DoEvents and
// WaitUntil, and windows that are only flags.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"
#include "ui/host.h"

namespace test {

// Thrown by EndProgram, so a test sees the program end at once.
struct ProgramEnded {};

struct ShownBox {
  std::string text;
  ui::Icon icon;
  ui::Buttons buttons;
};

class ScriptedHost : public ui::Host {
 public:
  // Answers for Yes/No boxes, in order; OK boxes need none.
  std::deque<ui::Answer> answers;
  std::deque<std::string> inputs;
  std::vector<ShownBox> boxes;
  std::vector<std::string> prompts;
  // Runs as each box is shown, after it is recorded; a test may throw
  // ProgramEnded from it to end the program in the midst of a job.
  std::function<void(const std::string& text)> onBox;

  // Actions a user would take, run one per DoEvents or wait step.
  std::deque<std::function<void()>> actions;
  void Queue(std::function<void()> action) { actions.push_back(std::move(action)); }

  // The virtual clock and how far it moves at each DoEvents or wait step.
  double clock = 0;
  double clockStep = 0;
  // A wait that has not ended after this many steps never will: the test fails.
  static constexpr long kMaxWaitSteps = 1'000'000;

  long doEventsCalls = 0;
  // The unthrottled pumps (between two simulated weeks), counted apart.
  long doEventsNowCalls = 0;
  std::vector<std::string> openedAddresses;
  std::vector<std::string> drags;
  std::vector<std::string> minimised;

  void DoEvents() override;
  void DoEventsNow() override;
  void WaitUntil(const std::function<bool()>& done) override;
  double Clock() override { return clock; }
  ui::Answer MessageBox(const std::string& text, ui::Icon icon, ui::Buttons buttons) override;
  std::string InputBox(const std::string& prompt) override;
  void ShowForm(ui::Form& form) override { form.setShown(true); }
  void HideForm(ui::Form& form) override { form.setShown(false); }
  void Minimise(ui::Form& form) override { minimised.push_back(form.name()); }
  void BringToFront(ui::Form&) override {}
  void PlaceBeside(ui::Form&, const ui::Form&) override {}
  void DragWindow(ui::Form& form) override { drags.push_back(form.name()); }
  void OpenAddress(const std::string& address) override { openedAddresses.push_back(address); }
  [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

  // The texts of every box shown so far.
  std::vector<std::string> boxTexts() const;

 private:
  void step();
};

}  // namespace test
