#include "store/file_step.h"

#include <algorithm>
#include <system_error>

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
  for (std::string_view rank : league::kRanksAToF) all.push_back(folders.league(rank));
  return all;
}

// A target as the journal names it: its path below the program folder.
std::string JournalName(const Folders& folders, const fs::path& target) {
  return target.lexically_relative(folders.program()).generic_string();
}

// The target a journal line names, when it is a visible file right inside
// one of the game's folders: the journal is a file anybody could edit, and
// must never send a rename or a removal anywhere else.
std::optional<fs::path> JournalTarget(const Folders& folders, std::string_view name) {
  const fs::path target = folders.program() / fs::path(std::string(name));
  const std::string file = target.filename().string();
  if (file.empty() || file.front() == '.') return std::nullopt;
  const std::vector<fs::path> allowed = GameFolders(folders);
  if (std::find(allowed.begin(), allowed.end(), target.parent_path()) == allowed.end())
    return std::nullopt;
  return target;
}

bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

// Puts a staged file in place; a rename replaces whatever file or link is
// at the target and never writes through it.
bool PutInPlace(const fs::path& target) {
  std::error_code error;
  fs::rename(StagedName(target), target, error);
  return !error;
}

// Removes a file, never a folder that happens to stand at its name.
void RemoveFile(const fs::path& target) {
  std::error_code error;
  if (!IsFolder(target)) fs::remove(target, error);
}

// Writes the staged file afresh, never through a link planted at its name:
// whatever stands there (an earlier staged file of ours, a link) goes first,
// unless it is a folder.
bool WriteStaged(const fs::path& staged, std::string_view text) {
  NewFile written = WriteNewFile(staged, text);
  if (written == NewFile::Taken && !IsFolder(staged)) {
    RemoveFile(staged);
    written = WriteNewFile(staged, text);
  }
  return written == NewFile::Written;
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

}  // namespace

bool FileStep::Write(const fs::path& target, std::string_view text) {
  if (!WriteStaged(StagedName(target), text)) return false;
  changes_[target] = std::string(text);
  return true;
}

void FileStep::Remove(const fs::path& target) {
  auto change = changes_.find(target);
  if (change != changes_.end() && change->second) RemoveFile(StagedName(target));
  changes_[target] = std::nullopt;
}

bool FileStep::Move(const fs::path& from, const fs::path& to) {
  std::string text;
  if (Read(from, text) != FileState::Read || !Write(to, text)) return false;
  Remove(from);
  return true;
}

FileState FileStep::Read(const fs::path& target, std::string& text) const {
  auto change = changes_.find(target);
  if (change == changes_.end()) return ReadWholeFile(target, text);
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

std::vector<fs::path> FileStep::Commit() {
  std::vector<fs::path> failed;
  if (changes_.empty()) return failed;
  std::string journal;
  for (const auto& [target, text] : changes_)
    journal.append(text ? kPut : kRemove).append(JournalName(folders_, target)).append("\r\n");
  if (!WriteWholeFile(JournalFile(folders_), journal)) {
    for (const auto& change : changes_) failed.push_back(change.first);
    Discard();
    return failed;
  }
  for (const auto& [target, text] : changes_) {
    pump_.DoEvents();
    if (!text)
      RemoveFile(target);
    else if (!PutInPlace(target)) {
      failed.push_back(target);
      RemoveFile(StagedName(target));
    }
  }
  changes_.clear();
  std::error_code error;
  fs::remove(JournalFile(folders_), error);
  return failed;
}

void FileStep::Discard() {
  for (const auto& [target, text] : changes_)
    if (text) RemoveFile(StagedName(target));
  changes_.clear();
}

void FinishSteps(const Folders& folders) {
  std::string journal;
  if (ReadWholeFile(JournalFile(folders), journal) == FileState::Read) {
    for (const std::string& line : SplitLines(journal)) {
      const std::string_view entry = line;
      const bool put = entry.starts_with(kPut);
      if (!put && !entry.starts_with(kRemove)) continue;
      const auto target = JournalTarget(folders, entry.substr(put ? kPut.size() : kRemove.size()));
      if (!target) continue;
      // A staged file already renamed is simply no longer there.
      if (put && Exists(StagedName(*target))) PutInPlace(*target);
      if (!put) RemoveFile(*target);
    }
  }
  std::error_code error;
  fs::remove(JournalFile(folders), error);
  RemoveLeftBehind(folders);
}

}  // namespace store
