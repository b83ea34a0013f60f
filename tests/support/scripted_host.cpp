/*
 * Each DoEvents or wait step moves the virtual clock and runs at most one queued action. Message
 * boxes take answers from one queue and input boxes take text from another, and every box and
 * prompt is recorded.
 */
#include "scripted_host.h"

#include <gtest/gtest.h>

namespace test {

void ScriptedHost::step() {
  clock += clockStep;
  // The clock wraps past 86400: a clock of 86399.5 with a step of 1 becomes 0.5.
  if (clock >= 86400) clock -= 86400;
  if (actions.empty()) return;
  // The action leaves the queue before it runs, so an action that queues another is neither lost
  // nor run twice.
  auto action = std::move(actions.front());
  actions.pop_front();
  action();
}

void ScriptedHost::DoEvents() {
  ++doEventsCalls;
  step();
}

void ScriptedHost::DoEventsNow() {
  ++doEventsNowCalls;
  // DoEventsNow also raises doEventsCalls through DoEvents.
  DoEvents();
}

void ScriptedHost::WaitUntil(const std::function<bool()>& done) {
  for (long steps = 0; !done(); ++steps) {
    // With no actions and a still clock a step changes nothing, so the wait fails at once; the
    // step cap stops a wait that never ends.
    if ((actions.empty() && clockStep <= 0) || steps == kMaxWaitSteps) {
      ADD_FAILURE() << "the wait ran out of scripted actions";
      throw std::runtime_error("wait without end");
    }
    step();
  }
}

ui::Answer ScriptedHost::MessageBox(const std::string& text, ui::Icon icon, ui::Buttons buttons) {
  boxes.push_back({text, icon, buttons});
  if (onBox) onBox(text);
  // OK boxes take no answer from the queue.
  if (buttons == ui::Buttons::Ok) return ui::Answer::Ok;
  if (answers.empty()) {
    ADD_FAILURE() << "no scripted answer for: " << text;
    return ui::Answer::No;
  }
  ui::Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

std::string ScriptedHost::InputBox(const std::string& prompt) {
  prompts.push_back(prompt);
  // With no queued input the box gets an empty answer.
  if (inputs.empty()) return "";
  std::string input = std::move(inputs.front());
  inputs.pop_front();
  return input;
}

std::vector<std::string> ScriptedHost::boxTexts() const {
  std::vector<std::string> texts;
  for (const auto& box : boxes) texts.push_back(box.text);
  return texts;
}

}  // namespace test
