#include "store/file_step.h"

#include <algorithm>
#include <set>
#include <system_error>
#include <utility>

#include "store/disk_sync.h"
#include "store/file_fields.h"
#include "ui/controls.h"

namespace store {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPut = "put ";
constexpr std::string_view kRemove = "remove ";

fs::path JournalFile(const Folders& folders) { return folders.settings() / ".journal"; }

fs::path StagedName(const fs::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".new");
}

// The game's seven folders, the only places a step may touch.
std::vector<fs::path> GameFolders(const Folders& folders) {
  std::vector<fs::path> all{folders.settings()};
  for (fs::path& league : folders.leagues()) all.push_back(std::move(league));
  return all;
}

// A target as the journal names it: its path below the program folder.
std::string JournalName(const Folders& folders, const fs::path& target) {
  return target.lexically_relative(folders.program()).generic_string();
}

// Whether `target` is a visible file right inside one of the game's
// folders: the only files a step may change.
bool IsGameFile(const Folders& folders, const fs::path& target) {
  const std::string file = target.filename().string();
  if (file.empty() || file.front() == '.') return false;
  const std::vector<fs::path> allowed = GameFolders(folders);
  return std::find(allowed.begin(), allowed.end(), target.parent_path()) != allowed.end();
}

// The target a journal line names, when it is a game file: the journal is a
// file anybody could edit, and must never send a rename or a removal
// anywhere else.
std::optional<fs::path> JournalTarget(const Folders& folders, std::string_view name) {
  fs::path target = folders.program() / fs::path(std::string(name));
  if (!IsGameFile(folders, target)) return std::nullopt;
  return target;
}

fs::file_type TypeAt(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type();
}

bool IsFolder(const fs::path& path) { return TypeAt(path) == fs::file_type::directory; }

// Puts a staged file in place; a rename replaces whatever file or link is
// at the target and never writes through it.
bool PutInPlace(const fs::path& target, std::error_code& error) {
  fs::rename(StagedName(target), target, error);
  return !error;
}

// Removes a file, never a folder that happens to stand at its name. False
// when something that is not a folder stays.
bool RemoveFile(const fs::path& target, std::error_code& error) {
  error.clear();
  if (!IsFolder(target)) fs::remove(target, error);
  return !error;
}

bool RemoveFile(const fs::path& target) {
  std::error_code error;
  return RemoveFile(target, error);
}

// Writes the staged file afresh, never through a link planted at its name:
// whatever stands there (an earlier staged file of ours, a link) goes first,
// unless it is a folder.
bool WriteStaged(const fs::path& staged, std::string_view text, std::error_code& error) {
  // All of a step's staged files are synced at once, by the commit.
  NewFile written = WriteNewFile(staged, text, DataSync::Later, error);
  if (written == NewFile::Taken && !IsFolder(staged)) {
    RemoveFile(staged);
    written = WriteNewFile(staged, text, DataSync::Later, error);
  }
  return written == NewFile::Written;
}

// One change a journal names: its target, and whether a staged file is put
// there or the target removed.
struct Entry {
  fs::path target;
  bool put;
};

// The folders a step changes: its targets' folders, where its staged files
// stand too.
std::set<fs::path> ChangedFolders(const std::vector<Entry>& entries) {
  std::set<fs::path> folders;
  for (const Entry& entry : entries) folders.insert(entry.target.parent_path());
  return folders;
}

// Syncs everything written in `folders` and every name made there; a folder
// whose file system cannot be synced gives the refusal.
std::optional<Refusal> Sync(const std::set<fs::path>& folders, bool unfinished) {
  fs::path failed;
  if (const std::error_code error = SyncFileSystems(folders, failed))
    return Refusal{failed, ReasonText(error), Refusal::Deed::Write, unfinished};
  return std::nullopt;
}

// Carries out what is left of `entries`: each may already be done, so a
// journal can be carried out again from wherever it stopped. A staged name
// that holds anything but a regular file (a link, a folder) is never put in
// place: only files the game wrote itself may enter its folders. A removal
// is owed while its mark (the empty staged file) stands; the marks stay for
// RemoveMarks. Gives the first change that could not be made; the others
// are still tried.
std::optional<Refusal> CarryOut(const std::vector<Entry>& entries, ui::Pump* pump) {
  std::optional<Refusal> refused;
  auto note = [&](const fs::path& file, const std::error_code& error, Refusal::Deed deed) {
    if (!refused) refused = Refusal{file, ReasonText(error), deed, true};
  };
  for (const Entry& entry : entries) {
    if (pump) pump->DoEvents();
    const fs::file_type staging = TypeAt(StagedName(entry.target));
    if (staging == fs::file_type::not_found) continue;  // done already
    std::error_code error;
    if (entry.put && staging == fs::file_type::regular && !PutInPlace(entry.target, error))
      note(entry.target, error, Refusal::Deed::Write);
    if (!entry.put && !RemoveFile(entry.target, error))
      note(entry.target, error, Refusal::Deed::Remove);
  }
  return refused;
}

// Removes what is left at the staged names once every change is made and
// synced: a removal's mark goes only now, so that no power cut can lose the
// mark while the removal it marks is lost; anything not the game's (an
// empty folder, a link or a pipe) goes too.
std::optional<Refusal> RemoveMarks(const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    const fs::path staged = StagedName(entry.target);
    std::error_code error;
    const fs::file_type staging = TypeAt(staged);
    if (staging == fs::file_type::not_found) continue;
    if (staging != fs::file_type::regular)
      fs::remove(staged, error);
    else if (!RemoveFile(staged, error))
      return Refusal{staged, ReasonText(error), Refusal::Deed::Remove, true};
  }
  return std::nullopt;
}

// Syncs the journal's folder, where the journal stood or went.
std::optional<Refusal> SyncJournalFolder(const Folders& folders) {
  if (const std::error_code error = SyncFolder(folders.settings()))
    return Refusal{folders.settings(), ReasonText(error), Refusal::Deed::Write, true};
  return std::nullopt;
}

// Carries out a journal that stands, in the order a power cut cannot undo:
// the journal's own name reaches the disk before any change it names,
// every folder the changes made before the journal goes, and the journal's
// removal before anything else is done. A change the disk
// refuses is tried `tries` times in all; while any refusal lasts, the
// journal stays to be carried out again.
std::optional<Refusal> CarryOutStanding(const Folders& folders, const std::vector<Entry>& entries,
                                        ui::Pump* pump, int tries) {
  if (auto refused = SyncJournalFolder(folders)) return refused;
  std::optional<Refusal> refused = CarryOut(entries, pump);
  for (int tried = 1; refused && tried < tries; ++tried) refused = CarryOut(entries, pump);
  if (!refused) refused = Sync(ChangedFolders(entries), true);
  if (!refused) refused = RemoveMarks(entries);
  if (refused) return refused;
  const fs::path journal = JournalFile(folders);
  if (std::error_code error; !RemoveFile(journal, error))
    return Refusal{journal, ReasonText(error), Refusal::Deed::Remove, true};
  // A removal lost in a power cut would bring the journal back over the
  // next step's staged files, which may be cut short.
  return SyncJournalFolder(folders);
}

// Carries out the journal a step left standing, and removes it once all of
// it is done.
std::optional<Refusal> CarryOutJournal(const Folders& folders, ui::Pump* pump) {
  const fs::path file = JournalFile(folders);
  std::error_code error;
  const fs::file_type type = fs::symlink_status(file, error).type();
  // A run ended between a journal's removal and its sync leaves it to come
  // back at a power cut: the removal is synced before anything is staged.
  if (type == fs::file_type::not_found) return SyncJournalFolder(folders);
  // A Settings folder that cannot be read or entered hides whether a journal
  // stands at all: the folder is what stands in the way.
  if (error) return Refusal{folders.settings(), ReasonText(error), Refusal::Deed::Read, true};
  std::string journal;
  const FileState state = ReadWholeFile(file, journal, error);
  if (state == FileState::Missing) return SyncJournalFolder(folders);
  if (state == FileState::Unreadable) {
    // The game writes its journal as a small regular file, never anything else.
    const bool foreign = type != fs::file_type::regular || error == std::errc::file_too_large;
    return Refusal{file, ReasonText(error), Refusal::Deed::Read, true, foreign};
  }
  std::vector<Entry> entries;
  for (const std::string& line : SplitLines(journal)) {
    const std::string_view entry = line;
    const bool put = entry.starts_with(kPut);
    if (!put && !entry.starts_with(kRemove)) continue;
    if (auto target = JournalTarget(folders, entry.substr(put ? kPut.size() : kRemove.size())))
      entries.push_back({std::move(*target), put});
  }
  return CarryOutStanding(folders, entries, pump, 1);
}

// Whether a hidden file is one the game leaves behind while it writes: a
// staged file or the temporary file of a whole-file write.
bool IsLeftBehind(const std::string& name) {
  auto endsWith = [&](std::string_view end) {
    return name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  return name.size() > 1 && name.front() == '.' && (endsWith(".new") || endsWith(".tmp"));
}

void RemoveLeftBehind(const Folders& folders) {
  for (const fs::path& folder : GameFolders(folders)) {
    std::error_code error;
    std::vector<fs::path> found;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
      if (IsLeftBehind(it->path().filename().string())) found.push_back(it->path());
    for (const fs::path& path : found) RemoveFile(path);
  }
}

// What could not be done to the file: "written", "removed" or "read".
std::string_view Done(Refusal::Deed deed) {
  static constexpr std::string_view kDone[] = {"written", "removed", "read"};
  return kDone[static_cast<size_t>(deed)];
}

}  // namespace

std::string Describe(const Folders& folders, const Refusal& refusal) {
  if (refusal.file.empty()) return refusal.reason;
  return ShownName(folders, refusal.file) + " could not be " + std::string(Done(refusal.deed)) +
         " (" + refusal.reason + ")";
}

std::string CanBeDone(const Folders& folders, const Refusal& refusal) {
  const std::vector<fs::path> kept = GameFolders(folders);
  const bool folder = std::find(kept.begin(), kept.end(), refusal.file) != kept.end();
  return std::string(folder ? "that folder" : "that file") + " can be " +
         std::string(Done(refusal.deed));
}

bool FileStep::Stage(const fs::path& target, std::string_view text, bool removal) {
  if (refusal_) return false;
  // A journal an earlier commit had to leave standing is carried out before
  // this step stages anything over its staged files.
  if (changes_.empty() && TypeAt(JournalFile(folders_)) != fs::file_type::not_found) {
    refusal_ = CarryOutJournal(folders_, &pump_);
    if (refusal_) return false;
  }
  std::error_code error;
  if (!IsGameFile(folders_, target)) {
    Refuse(target, "it is no file of the game's folders");
  } else if (IsFolder(target)) {
    Refuse(target, ReasonText(std::make_error_code(std::errc::is_a_directory)));
  } else if (removal && TypeAt(target) == fs::file_type::not_found) {
    // Nothing there to remove, whatever its folder: done already. A write
    // staged earlier in this step would put a file there, and goes instead.
    if (changes_.erase(target) != 0) RemoveFile(StagedName(target));
    return true;
  } else if (!(removal && changes_.contains(target)) &&
             !WriteStaged(StagedName(target), removal ? "" : text, error)) {
    // A removal after a write keeps the written staged file as its mark.
    Refuse(target, ReasonText(error));
  }
  if (refusal_) {
    refusal_->deed = removal ? Refusal::Deed::Remove : Refusal::Deed::Write;
    return false;
  }
  changes_[target] = removal ? std::nullopt : std::optional<std::string>(text);
  return true;
}

bool FileStep::Write(const fs::path& target, std::string_view text) {
  return Stage(target, text, false);
}

bool FileStep::Remove(const fs::path& target) { return Stage(target, "", true); }

bool FileStep::Move(const fs::path& from, const fs::path& to) {
  std::string text;
  if (refusal_) return false;
  if (std::error_code error; Read(from, text, error) != FileState::Read) {
    // A file that must move and cannot be read would be lost, or left
    // behind half a change: the whole step waits until it can be read.
    Refuse(from, error ? ReasonText(error) : "it is missing");
    refusal_->deed = Refusal::Deed::Read;
    return false;
  }
  return Write(to, text) && Remove(from);
}

void FileStep::Refuse(const fs::path& target, std::string reason) {
  if (!refusal_) refusal_ = Refusal{target, std::move(reason)};
}

FileState FileStep::Read(const fs::path& target, std::string& text) const {
  std::error_code error;
  return Read(target, text, error);
}

FileState FileStep::Read(const fs::path& target, std::string& text, std::error_code& error) const {
  auto change = changes_.find(target);
  if (change == changes_.end()) return ReadWholeFile(target, text, error);
  error.clear();
  text = change->second.value_or("");
  return change->second ? FileState::Read : FileState::Missing;
}

std::vector<std::string> FileStep::List(const fs::path& folder) const {
  std::vector<std::string> names = ui::ListFiles(folder);
  for (const auto& [target, text] : changes_) {
    if (target.parent_path() != folder) continue;
    const std::string name = target.filename().string();
    auto at = std::lower_bound(names.begin(), names.end(), name);
    const bool listed = at != names.end() && *at == name;
    if (text && !listed) names.insert(at, name);
    if (!text && listed) names.erase(at);
  }
  return names;
}

std::optional<Refusal> FileStep::Commit() {
  std::optional<Refusal> refused = refusal_;
  if (refused || changes_.empty()) {
    Discard();
    return refused;
  }
  std::vector<Entry> entries;
  std::string journal;
  for (const auto& [target, text] : changes_) {
    entries.push_back({target, bool(text)});
    journal.append(text ? kPut : kRemove).append(JournalName(folders_, target)).append("\r\n");
  }
  // The staged files, their data and their names, must outlast a power cut
  // before a journal names them.
  refused = Sync(ChangedFolders(entries), false);
  if (std::error_code error; !refused && !WriteWholeFile(JournalFile(folders_), journal, error))
    refused = Refusal{JournalFile(folders_), ReasonText(error)};
  if (refused) {
    Discard();
    return refused;
  }
  // From here on the step stands: a change that fails now stays named by the
  // journal, with its staged file, to be carried out again. The step lets go
  // of its changes first, so that nothing discards a staged file the journal
  // names, even when the program ends in the midst of the renames. A refusal
  // may be passing (a file briefly held by another program): one more try
  // at once, before the player is told.
  changes_.clear();
  return CarryOutStanding(folders_, entries, &pump_, 2);
}

void FileStep::Discard() {
  for (const auto& change : changes_) RemoveFile(StagedName(change.first));
  changes_.clear();
  refusal_.reset();
}

std::optional<Refusal> FinishSteps(const Folders& folders) {
  // Staged files a journal still names are the step itself: never swept.
  if (auto refused = CarryOutJournal(folders, nullptr)) return refused;
  RemoveLeftBehind(folders);
  return std::nullopt;
}

}  // namespace store
