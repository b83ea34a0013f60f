#include "disk_call_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace test {
namespace {

namespace fs = std::filesystem;

bool IsJournal(const fs::path& path) { return path.filename() == ".journal"; }
bool IsHidden(const fs::path& path) { return path.filename().string().starts_with("."); }
bool IsRemoval(const DiskCall& call) { return call.name == "remove" || call.name == "unlink"; }

// A change a journal covers: a file put in place at a visible name, or one
// removed there.
bool IsChange(const DiskCall& call) {
  return (call.name == "rename" && !IsHidden(call.to)) || (IsRemoval(call) && !IsHidden(call.path));
}

// The file a change puts in place or removes.
fs::path Target(const DiskCall& change) {
  return change.name == "rename" ? change.to : change.path;
}

// The staged file behind a change: the file put in place, or the mark of a
// removal.
fs::path StagedName(const DiskCall& change) {
  if (change.name == "rename") return change.path;
  return change.path.parent_path() / ("." + change.path.filename().string() + ".new");
}

// The file system a folder is on.
dev_t DeviceOf(const fs::path& folder) {
  struct stat status {};
  stat(folder.c_str(), &status);
  return status.st_dev;
}

bool SyncsFileSystemOf(const DiskCall& call, const fs::path& folder) {
  return call.name == "syncfs" && DeviceOf(call.path) == DeviceOf(folder);
}

// Whether `call` syncs the data of `file`.
bool SyncsData(const DiskCall& call, const fs::path& file) {
  return ((call.name == "fsync" || call.name == "fdatasync") && call.path == file) ||
         SyncsFileSystemOf(call, file.parent_path());
}

// Whether `call` syncs the names in `folder`.
bool SyncsNames(const DiskCall& call, const fs::path& folder) {
  return (call.name == "fsync" && call.path == folder) || SyncsFileSystemOf(call, folder);
}

// The calls of one step: from its journal's rename (-1: it stood as the
// record began) to its removal (the record's end: it never went).
struct Step {
  long stood = -1;
  long went = 0;
};

// The order checks over one record.
class Order {
 public:
  Order(const std::vector<DiskCall>& calls, const fs::path& program)
      : calls_(calls), program_(program) {}

  std::vector<std::string> Problems() {
    CheckWholeFileWrites();
    long before = -1;  // where the step before ended
    for (const Step& step : Steps()) {
      CheckStep(step, before);
      before = step.went;
    }
    return problems_;
  }

 private:
  long count() const { return static_cast<long>(calls_.size()); }
  std::string Name(const fs::path& path) const {
    return path.lexically_relative(program_).string();
  }

  // Whether a call between `from` and `to` (both left out) satisfies `syncs`.
  template <typename Syncs>
  bool SyncedBetween(long from, long to, Syncs syncs) const {
    for (long i = from + 1; i < to; ++i)
      if (syncs(calls_[i])) return true;
    return false;
  }

  // Where `file` was last opened to be written before `to`; -1: not since
  // the record began.
  long WrittenAt(const fs::path& file, long to) const {
    for (long i = to - 1; i >= 0; --i)
      if (calls_[i].name == "fopen" && calls_[i].mode.starts_with("w") && calls_[i].path == file)
        return i;
    return -1;
  }

  // Whether the data of `file`, and with `named` its name in its folder,
  // was synced after `from` and after it was written, before `to`.
  bool Synced(const fs::path& file, long from, long to, bool named) const {
    from = std::max(from, WrittenAt(file, to));
    return SyncedBetween(from, to, [&](const DiskCall& c) { return SyncsData(c, file); }) &&
           (!named || SyncedBetween(from, to, [&](const DiskCall& c) {
             return SyncsNames(c, file.parent_path());
           }));
  }

  // A file written whole, temporary file then rename: its data synced
  // before the rename.
  void CheckWholeFileWrites() {
    for (long i = 0; i < count(); ++i) {
      const DiskCall& call = calls_[i];
      if (call.name == "rename" && call.path.extension() == ".tmp" &&
          !Synced(call.path, -1, i, false))
        problems_.push_back(Name(call.path) + " was renamed unsynced");
    }
  }

  std::vector<Step> Steps() const {
    std::vector<Step> steps;
    for (long i = 0; i < count(); ++i) {
      const DiskCall& call = calls_[i];
      if (call.name == "rename" && IsJournal(call.to)) steps.push_back({i, count()});
      if (IsRemoval(call) && IsJournal(call.path)) {
        if (steps.empty() || steps.back().went < count()) steps.push_back({-1, count()});
        steps.back().went = i;
      }
    }
    return steps;
  }

  void CheckStep(const Step& step, long before) {
    if (step.went == count()) problems_.push_back("a journal never went");
    std::vector<long> changes;
    for (long i = step.stood + 1; i < step.went; ++i)
      if (IsChange(calls_[i])) changes.push_back(i);
    if (changes.empty()) return;
    fs::path settings = program_ / "Settings";
    if (step.stood >= 0) {
      const DiskCall& journal = calls_[step.stood];
      settings = journal.to.parent_path();
      if (!Synced(journal.path, before, step.stood, false))
        problems_.push_back("the journal was not synced before it stood");
      for (long i : changes)
        if (!Synced(StagedName(calls_[i]), before, step.stood, true))
          problems_.push_back(Name(StagedName(calls_[i])) +
                              " was not synced before the journal stood");
    }
    if (!SyncedBetween(step.stood, changes.front(),
                       [&](const DiskCall& c) { return SyncsNames(c, settings); }))
      problems_.push_back("the journal's folder was not synced before " +
                          Name(Target(calls_[changes.front()])) + " changed");
    for (long i : changes) {
      if (!IsRemoval(calls_[i])) continue;
      // A removal's mark goes only once the removal is synced.
      const fs::path folder = calls_[i].path.parent_path();
      for (long m = i + 1; m < step.went; ++m)
        if (IsRemoval(calls_[m]) && calls_[m].path == StagedName(calls_[i]) &&
            !SyncedBetween(i, m, [&](const DiskCall& c) { return SyncsNames(c, folder); }))
          problems_.push_back("the mark of " + Name(calls_[i].path) + " went unsynced");
    }
    if (step.went == count()) return;
    // Nothing is written before the journal's removal is synced.
    long next = step.went + 1;
    while (next < count() && !(calls_[next].name == "fopen" && calls_[next].mode.starts_with("w")))
      ++next;
    if (!SyncedBetween(step.went, next, [&](const DiskCall& c) { return SyncsNames(c, settings); }))
      problems_.push_back("the journal's removal was not synced");
    std::set<fs::path> folders;
    for (long i : changes) folders.insert(Target(calls_[i]).parent_path());
    for (const fs::path& folder : folders)
      if (!SyncedBetween(changes.back(), step.went,
                         [&](const DiskCall& c) { return SyncsNames(c, folder); }))
        problems_.push_back(Name(folder) + " was not synced before the journal went");
  }

  const std::vector<DiskCall>& calls_;
  const fs::path program_;
  std::vector<std::string> problems_;
};

// The bytes of `file`, read with the system's own calls: a read through
// the C library would be recorded too.
std::string BytesOf(const fs::path& file) {
  std::string bytes;
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return bytes;
  // A write refused for want of space went to /dev/full, which never ends.
  struct stat status {};
  char buffer[4096];
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
    for (ssize_t got; (got = read(descriptor, buffer, sizeof buffer)) > 0;)
      bytes.append(buffer, got);
  close(descriptor);
  return bytes;
}

}  // namespace

DiskCallRecord::DiskCallRecord()
    : hook_([this](const DiskCall& call) {
        calls_.push_back({call.name, call.path.lexically_normal(), call.to.lexically_normal(),
                          call.mode, call.name == "fclose" ? BytesOf(call.path) : ""});
        return 0;
      }) {}

int DiskCallRecord::Steps() const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](const DiskCall& call) {
    return call.name == "rename" && IsJournal(call.to);
  }));
}

std::vector<std::string> DiskCallRecord::OrderProblems(const fs::path& program) const {
  return Order(calls_, program.lexically_normal()).Problems();
}

}  // namespace test
