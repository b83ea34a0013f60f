/*
 * Models the files a power cut could leave below a program folder, given a recorded list of disk
 * calls. The constructor replays every call once through Record. Record tracks which data each
 * name holds, logs each create, rename and remove as a Change, notes the call after which a sync
 * makes data or a change certain, and adds a cut after each call that matters. At asks ChancesAt
 * what is still unsynced at a cut. Build then applies a keep-or-lose pattern to the names as they
 * stood before the record, producing one state.
 */
#include "crash_states.h"

#include <algorithm>
#include <limits>
#include <set>

#include "game_folder.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Marks data or a change as never synced; it is never below a cut, so the item stays left to
// chance at every cut.
constexpr size_t kNever = std::numeric_limits<size_t>::max();

std::string FolderOf(const std::string& name) {
  return fs::path(name).parent_path().generic_string();
}

}  // namespace

// Symlinks are skipped, and keys use "/" separators so they match the names Record derives.
Files FilesBelow(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file() && !entry.is_symlink())
      files[entry.path().lexically_relative(folder).generic_string()] =
          GameFolder::Read(entry.path());
  return files;
}

CrashStates::CrashStates(const std::vector<DiskCall>& calls, const fs::path& program,
                         const Files& before)
    : program_(program.lexically_normal()) {
  for (const auto& [name, bytes] : before) {
    // Each starting file gets its own data entry with synced 0, so its bytes are never left to
    // chance at any cut after a call.
    before_[name] = now_[name] = data_.size();
    data_.push_back({bytes, 0});
  }
  for (size_t call = 0; call < calls.size(); ++call) Record(call, calls[call], calls);
}

void CrashStates::Record(size_t call, const DiskCall& made, const std::vector<DiskCall>& calls) {
  const std::string name = made.path.lexically_relative(program_).generic_string();
  const std::string to = made.to.lexically_relative(program_).generic_string();
  // Every change also adds a cut right after the call that made it.
  auto change = [&](std::string from, std::string named, size_t data) {
    changes_.push_back({call, std::move(from), std::move(named), data, kNever});
    cuts_.push_back(call + 1);
  };
  // Paths outside the program folder, or the folder itself, are not tracked.
  if (name.empty() || name.starts_with("..")) return;  // nothing of the game's
  if (made.name == "fopen" && made.mode.starts_with("w")) {
    // All the file will hold: what it holds as it is closed.
    auto closed = std::find_if(calls.begin() + call, calls.end(), [&](const DiskCall& later) {
      return later.name == "fclose" && later.path == made.path;
    });
    now_[name] = data_.size();
    data_.push_back({closed != calls.end() ? closed->text : "", kNever});
    change("", name, now_[name]);
  } else if (made.name == "rename" && now_.contains(name)) {
    // A rename moves the data index to the new name, so the data's sync state follows the file.
    const size_t data = now_[name];
    now_.erase(name);
    now_[to] = data;
    change(name, to, data);
  } else if ((made.name == "remove" || made.name == "unlink") && now_.contains(name)) {
    now_.erase(name);
    change(name, "", 0);
  } else if ((made.name == "fsync" || made.name == "fdatasync") && now_.contains(name)) {
    // Only the first sync counts; a later one cannot move `synced` later.
    if (data_[now_[name]].synced == kNever) data_[now_[name]].synced = call;
    cuts_.push_back(call + 1);
  } else if (made.name == "fsync") {
    // An fsync on a name holding no tracked data is taken as a folder sync. "." maps to "" to
    // match FolderOf for top-level names, whose parent path is empty.
    SyncFolder(call, name == "." ? "" : name);
  } else if (made.name == "syncfs") {
    // syncfs settles all data and every change made so far.
    for (Data& data : data_) data.synced = std::min(data.synced, call);
    for (Change& change : changes_) change.synced = std::min(change.synced, call);
    cuts_.push_back(call + 1);
  }
}

void CrashStates::SyncFolder(size_t call, const std::string& folder) {
  // The folder a change affects is that of its new name, or of the removed name when there is no
  // new name.
  for (Change& change : changes_)
    if (change.synced == kNever && FolderOf(change.to.empty() ? change.from : change.to) == folder)
      change.synced = call;
  cuts_.push_back(call + 1);
}

std::vector<size_t> CrashStates::Cuts() const { return cuts_; }

CrashStates::Chances CrashStates::ChancesAt(size_t cut) const {
  Chances chances;
  std::set<size_t> named;
  // changes_ is in call order, so the loop stops at the first change made at or after the cut.
  for (size_t i = 0; i < changes_.size() && changes_[i].call < cut; ++i) {
    if (changes_[i].synced >= cut) chances.changes.push_back(i);
    // Only data that some change gives a name is a candidate, and empty data has nothing to lose.
    if (!changes_[i].to.empty()) named.insert(changes_[i].data);
  }
  for (size_t data : named)
    if (data_[data].synced >= cut && !data_[data].bytes.empty()) chances.data.push_back(data);
  return chances;
}

Files CrashStates::Build(size_t cut, const Chances& chances, const std::vector<bool>& changesKept,
                         const std::vector<Kept>& dataKept) const {
  std::vector<bool> kept(changes_.size(), true);
  // Changes not left to chance stay kept.
  for (size_t i = 0; i < chances.changes.size(); ++i) kept[chances.changes[i]] = changesKept[i];
  std::map<size_t, Kept> keptData;
  for (size_t i = 0; i < chances.data.size(); ++i) keptData[chances.data[i]] = dataKept[i];
  std::map<std::string, size_t> names = before_;
  for (size_t i = 0; i < changes_.size() && changes_[i].call < cut; ++i) {
    if (!kept[i]) continue;
    if (!changes_[i].from.empty()) names.erase(changes_[i].from);
    if (!changes_[i].to.empty()) names[changes_[i].to] = changes_[i].data;
  }
  Files files;
  for (const auto& [name, data] : names) {
    const std::string& bytes = data_[data].bytes;
    auto chance = keptData.find(data);
    // Data not left to chance is whole; CutShort keeps the first half, e.g. 33 bytes leave 16.
    const Kept how = chance == keptData.end() ? Kept::Whole : chance->second;
    files[name] = how == Kept::Whole      ? bytes
                  : how == Kept::CutShort ? bytes.substr(0, bytes.size() / 2)
                                          : "";
  }
  return files;
}

std::vector<Files> CrashStates::At(size_t cut, size_t most, std::mt19937& random) const {
  const Chances chances = ChancesAt(cut);
  std::vector<bool> changesKept(chances.changes.size(), true);
  std::vector<Kept> dataKept(chances.data.size(), Kept::Whole);
  std::vector<Files> states{Build(cut, chances, changesKept, dataKept)};
  // Counts the states there are, as far as `most`.
  size_t count = 1;
  // Each change doubles the count and each data entry triples it, stopping once it passes `most`;
  // two changes and one data entry give 2*2*3=12.
  for (size_t i = 0; i < changesKept.size() + dataKept.size() && count <= most; ++i)
    count *= i < changesKept.size() ? 2 : 3;
  if (count <= most) {
    // Every state in turn, counting through the chances as digits.
    for (size_t state = 1; state < count; ++state) {
      // Reads `state` as a mixed-radix number: binary digits for the changes first, then base-3
      // digits giving each data entry's Kept value.
      size_t digits = state;
      for (size_t i = 0; i < changesKept.size(); ++i, digits /= 2) changesKept[i] = digits % 2;
      for (size_t i = 0; i < dataKept.size(); ++i, digits /= 3)
        dataKept[i] = static_cast<Kept>(digits % 3);
      states.push_back(Build(cut, chances, changesKept, dataKept));
    }
    return states;
  }
  // When there are too many states, the second one loses every unsynced change with all data
  // whole, and random draws fill the rest.
  std::fill(changesKept.begin(), changesKept.end(), false);
  states.push_back(Build(cut, chances, changesKept, dataKept));
  while (states.size() < most) {
    for (size_t i = 0; i < changesKept.size(); ++i) changesKept[i] = random() % 2;
    for (Kept& kept : dataKept) kept = static_cast<Kept>(random() % 3);
    states.push_back(Build(cut, chances, changesKept, dataKept));
  }
  return states;
}

}  // namespace test
