#pragma once
// The states a power cut can leave a program folder in, built from the calls
// recorded while the game wrote it (disk_call_record.h). What a completed
// sync covers is kept for sure. Every other change made before the cut is
// kept or lost, each on its own: a file made, renamed or removed, and a
// file's data, which may be lost or kept cut short even where its name is
// kept.
#include <cstddef>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "disk_calls.h"

namespace test {

// Regular files below a folder, by path relative to it: their bytes.
using Files = std::map<std::string, std::string>;

// The regular files below `folder` as they are now.
Files FilesBelow(const std::filesystem::path& folder);

class CrashStates {
 public:
  // `before`: the files below `program` as the record began.
  CrashStates(const std::vector<DiskCall>& calls, const std::filesystem::path& program,
              const Files& before);

  // The cuts worth a look: right after each call that changes what the disk
  // may keep (a cut n falls after the first n calls).
  std::vector<size_t> Cuts() const;
  // The states a cut may leave: every one where the changes left to chance
  // are few enough to give at most `most` states, else `most` of them drawn
  // by `random`, everything kept and nothing unsynced kept among them.
  std::vector<Files> At(size_t cut, size_t most, std::mt19937& random) const;

 private:
  // A file's data, and the call after which all of it is on the disk.
  struct Data {
    std::string bytes;
    size_t synced;
  };
  // A name made, renamed or removed: `from` goes (unless empty) and `to`
  // names `data` (unless empty).
  struct Change {
    size_t call;
    std::string from;
    std::string to;
    size_t data;
    size_t synced;
  };
  // What is left to chance at a cut: whether each change is kept, and how
  // much of each file's data.
  struct Chances {
    std::vector<size_t> changes;
    std::vector<size_t> data;
  };
  enum class Kept { Nothing, CutShort, Whole };

  void Record(size_t call, const DiskCall& made, const std::vector<DiskCall>& calls);
  void SyncFolder(size_t call, const std::string& folder);
  Chances ChancesAt(size_t cut) const;
  Files Build(size_t cut, const Chances& chances, const std::vector<bool>& changesKept,
              const std::vector<Kept>& dataKept) const;

  std::filesystem::path program_;
  std::vector<Data> data_;
  std::map<std::string, size_t> before_;  // name -> data
  std::map<std::string, size_t> now_;     // as the calls leave it
  std::vector<Change> changes_;
  std::vector<size_t> cuts_;
};

}  // namespace test
