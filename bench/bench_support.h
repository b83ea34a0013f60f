#pragma once
// A host that does nothing, for timing the game's own work, and a throw-away
// program folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "league/random.h"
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

// Draws that cost next to nothing, installed for their lifetime, to set the
// game's own work apart from the clock-seeded draws. Counts the draws asked.
class CheapDraws : public league::RandomSource {
 public:
  CheapDraws() { league::InstallRandomSource(this); }
  ~CheapDraws() override { league::InstallRandomSource(nullptr); }
  int Draw(int maxValue) override {
    ++count;
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return maxValue < 1 ? 1 : static_cast<int>((state_ >> 33) % maxValue) + 1;
  }
  long count = 0;

 private:
  unsigned long long state_ = 1;
};

// Reports a job timed beside the bare file work it is held against, both
// summed over the benchmark's iterations: each per iteration in ms, and
// their ratio, the figure a target is stated in.
void ReportAgainstBareIO(benchmark::State& state, const std::string& job,
                         std::chrono::steady_clock::duration timed,
                         std::chrono::steady_clock::duration bare);

// The bare file work of a step, the floor it is held against: each of
// `writes` (a file and its text) written to a hidden file beside it and
// renamed over it, each of `removals` removed, with the syncs a step makes:
// the file systems of the folders touched synced before the renames and
// after them, and between, as a step's journal is, the first write made on
// its own, its data synced before its rename and its folder after, and
// that folder again at the end, as a step's journal's is once it has gone.
void BareStep(const std::vector<std::pair<std::filesystem::path, std::string>>& writes,
              const std::vector<std::filesystem::path>& removals = {});

// Each of `files` read whole and rewritten by one BareStep.
void ReadAndRewrite(const std::vector<std::filesystem::path>& files);

// A temporary program folder with the league and settings folders, made in
// the system's temporary folder: TMPDIR, when set, chooses it, so the same
// run can be made on a disk (/tmp) and in memory (/dev/shm).
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace bench
