#pragma once
// A host that does nothing, for timing the game's own work, and a throw-away
// program folder.
#include <filesystem>

#include "ui/form.h"
#include "ui/host.h"

namespace bench {

class QuietHost : public ui::Host {
 public:
  void DoEvents() override {}
  void WaitUntil(const std::function<bool()>&) override {}
  double Clock() override { return 0; }
  ui::Answer MessageBox(const std::string&, ui::Icon, ui::Buttons) override {
    return ui::Answer::Yes;
  }
  std::string InputBox(const std::string&) override { return ""; }
  void ShowForm(ui::Form& form) override { form.setShown(true); }
  void HideForm(ui::Form& form) override { form.setShown(false); }
  void Minimise(ui::Form&) override {}
  void BringToFront(ui::Form&) override {}
  void PlaceBeside(ui::Form&, const ui::Form&) override {}
  void DragWindow(ui::Form&) override {}
  void OpenAddress(const std::string&) override {}
  [[noreturn]] void EndProgram() override { std::exit(0); }
};

// A temporary program folder with the league and settings folders.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bench
