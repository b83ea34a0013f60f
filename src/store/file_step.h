#pragma once
// A step that changes several of the game's files (a save, a week, the
// season's end, the league build) changes them all or none, whatever
// instant the program is ended at.
//
// Each new text is first written under a hidden staged name beside its
// target (".<name>.new"). Commit then writes a small journal naming every
// change (Settings/.journal, whole or not at all), renames the staged files
// into place, carries out the removals, and removes the journal last. A
// program ended before the journal stands leaves the old files and some
// staged ones that nothing names; one ended after it leaves a journal that
// FinishSteps carries out. Either way the next reader finds the old world or
// the new one, never a mix.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/folders.h"
#include "store/whole_file.h"
#include "ui/pump.h"

namespace store {

class FileStep {
 public:
  // The commit lets the screens run between its renames: nothing a screen
  // can start meanwhile touches the files of a step.
  FileStep(const Folders& folders, ui::Pump& pump) : folders_(folders), pump_(pump) {}
  FileStep(const FileStep&) = delete;
  FileStep& operator=(const FileStep&) = delete;
  // A step never committed changes nothing: its staged files go.
  ~FileStep() { Discard(); }

  // Stages `text` as the next contents of `target`, a file in one of the
  // game's folders; a later Write or Remove of the same target replaces it.
  // Returns false, staging nothing, when the staged file cannot be written.
  bool Write(const std::filesystem::path& target, std::string_view text);
  // Stages the removal of `target`.
  void Remove(const std::filesystem::path& target);
  // Stages a move of a file between folders: its text (as staged, or as on
  // disk) at `to`, and the removal of `from`. False when `from` cannot be
  // read whole or `to` cannot be staged; nothing is staged then.
  bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

  // What `target` will hold once the step commits: the staged text, or the
  // file as it is now (Missing for a staged removal).
  FileState Read(const std::filesystem::path& target, std::string& text) const;
  // The files `folder` will list once the step commits, as ui::ListFiles
  // lists them: visible regular files in ascending byte order.
  std::vector<std::string> List(const std::filesystem::path& folder) const;

  bool empty() const { return changes_.empty(); }

  // Carries the staged changes out, all or none as far as a program ended
  // meanwhile is concerned. Returns the targets that could not be put in
  // place (none normally); every target when the journal cannot be written,
  // as nothing changes then. The step is empty afterwards.
  std::vector<std::filesystem::path> Commit();
  // Drops every staged change.
  void Discard();

 private:
  const Folders& folders_;
  ui::Pump& pump_;
  // Target -> its new text, or nullopt for a removal.
  std::map<std::filesystem::path, std::optional<std::string>> changes_;
};

// Carries out the journal of a step that was ended after its journal stood,
// then removes every staged or temporary file the game left in its folders.
// Run before the saved world is read: at start-up, "Load", "New" and
// "Single Game".
void FinishSteps(const Folders& folders);

}  // namespace store
