#pragma once
// A step that changes several of the game's files (a save, a week, the
// season's end, the league build) changes them all or none, whatever
// instant the program is ended at, whatever the disk refuses, and through a
// power cut or a system crash.
//
// Each change is first staged under a hidden name beside its target
// (".<name>.new"): a new text is written there whole, and the removal of a
// file that is there leaves an empty file there, which proves its folder can
// be changed (a file that is not there is removed already). A change the
// disk refuses (no space, no permission, a folder in the way) refuses the
// whole step: nothing of it is ever put in place. Commit then syncs the
// staged files to the disk, their data and their names, writes a small
// journal naming every change (Settings/.journal, whole or not at all, its
// data synced before it stands), syncs the journal's folder, and carries
// the changes out in the journal's order, each staged file renamed over its
// target and each removal made; every folder it changed is synced before
// the journal goes, and the journal's folder once it has gone, so that no
// power cut can bring a finished journal back over the next step's staged
// files. A program ended before the journal stands leaves the
// old files and some staged ones that nothing names; one ended after it, a
// rename the disk refused, or a power cut, leaves a journal that
// FinishSteps carries out in the same order. Either way the next reader
// finds the old world or the new one, never a mix.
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

// Why a step was refused: the file and the reason, as the system gives it
// ("no space left on device") or as the game found it; no file where the
// reason is no one file's. Before the step's journal stands, nothing
// changed; once it stands (`unfinished`), the step is taken but not all in
// place, and nothing may read the saved world until the journal is carried
// out.
struct Refusal {
  enum class Deed { Write, Remove, Read };
  std::filesystem::path file;
  std::string reason;
  Deed deed = Deed::Write;
  bool unfinished = false;
  // What stands at the journal's name is no journal the game wrote (a
  // folder, a pipe, a link, a file past the size limit): it will never be
  // carried out, and the player must take it away.
  bool foreign = false;
};

// "Teams/Rank C/C2 Team could not be written (permission denied)", or the
// reason alone where it names no file.
std::string Describe(const Folders& folders, const Refusal& refusal);
// What the player waits for before trying again: "that file can be
// written", "that folder can be read" (a folder of the game's).
std::string CanBeDone(const Folders& folders, const Refusal& refusal);

class FileStep {
 public:
  // The commit lets the screens run between its renames: nothing a screen
  // can start meanwhile touches the files of a step.
  FileStep(const Folders& folders, ui::Pump& pump) : folders_(folders), pump_(pump) {}
  FileStep(const FileStep&) = delete;
  FileStep& operator=(const FileStep&) = delete;
  // A step never committed changes nothing: its staged files go.
  ~FileStep() { Discard(); }

  // Stages `text` as the next contents of `target`, a visible file right
  // inside one of the game's seven folders; a later Write or Remove of the
  // same target replaces it. False when the step is refused, by this write
  // or an earlier change: every later change is then refused too.
  bool Write(const std::filesystem::path& target, std::string_view text);
  // Stages the removal of `target`; false when the step is refused. Where
  // nothing is at `target`, nothing is staged, and a write staged for it
  // earlier in the step is dropped.
  bool Remove(const std::filesystem::path& target);
  // Stages a move of a file between folders: its text (as staged, or as on
  // disk) at `to`, and the removal of `from`. False when the step is
  // refused: a `from` that cannot be read refuses it too.
  bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
  // Refuses the step for a reason the caller found: `target` cannot be
  // given a text the step may write (its other contents would be lost).
  void Refuse(const std::filesystem::path& target, std::string reason);
  // Refuses the step for a reason that is no one file's: it tells it whole.
  void Refuse(std::string reason) { Refuse({}, std::move(reason)); }

  // What `target` will hold once the step commits: the staged text, or the
  // file as it is now (Missing for a staged removal).
  FileState Read(const std::filesystem::path& target, std::string& text) const;
  // The same, giving in `error` why the file on disk is Unreadable.
  FileState Read(const std::filesystem::path& target, std::string& text,
                 std::error_code& error) const;
  // The files `folder` will list once the step commits, as ui::ListFiles
  // lists them: visible regular files in ascending byte order.
  std::vector<std::string> List(const std::filesystem::path& folder) const;

  bool empty() const { return changes_.empty(); }
  const std::optional<Refusal>& refusal() const { return refusal_; }

  // Carries the staged changes out, all or none as far as a program ended
  // or a power cut meanwhile is concerned. Gives the refusal, having changed
  // nothing, when the step was refused or it or its journal could not be
  // written and synced. A change that cannot be put in place once the
  // journal stands is tried again at once; when it still fails, or a folder
  // cannot be synced, the journal stays and the refusal is `unfinished`.
  // The step is empty afterwards.
  [[nodiscard]] std::optional<Refusal> Commit();
  // Drops every staged change and any refusal.
  void Discard();

 private:
  // Stages a change at the target's staged name; false, refusing the step,
  // when the target is no file of the game's or the disk refuses.
  bool Stage(const std::filesystem::path& target, std::string_view text, bool removal);

  const Folders& folders_;
  ui::Pump& pump_;
  // Target -> its new text, or nullopt for a removal.
  std::map<std::filesystem::path, std::optional<std::string>> changes_;
  std::optional<Refusal> refusal_;
};

// Carries out the journal of a step that was ended, or refused, after its
// journal stood, then removes every staged or temporary file the game left
// in its folders. Run before the saved world is read: at start-up, "Load",
// "New" and "Single Game". With no journal there, the journal's folder is
// synced all the same: a run ended just after removing one may have left
// the removal unsynced. While the journal cannot be carried out whole it
// stays, nothing is swept, and the (unfinished) refusal says why: the saved
// world must not be read.
[[nodiscard]] std::optional<Refusal> FinishSteps(const Folders& folders);

}  // namespace store
