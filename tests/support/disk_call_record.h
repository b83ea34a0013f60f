#pragma once
// The calls that change what the disk keeps (disk_calls.h), recorded in
// order while the record lives, the real calls made, and held against the
// order that lets the game's files outlast a power cut: a file written
// whole has its data synced before its rename; a step has its staged files
// (their data and their names) and its journal's data synced before the
// journal stands, the journal's folder synced before the first change the
// journal covers, every folder it changed synced before the journal goes,
// the mark of a removal removed only once the removal is synced, and the
// journal's removal synced before anything else is written. A sync
// of a whole file system (syncfs) counts for every file and folder on it.
// A written file's bytes are kept with its fclose.
#include <filesystem>
#include <string>
#include <vector>

#include "disk_calls.h"

namespace test {

class DiskCallRecord {
 public:
  DiskCallRecord();
  DiskCallRecord(const DiskCallRecord&) = delete;
  DiskCallRecord& operator=(const DiskCallRecord&) = delete;

  const std::vector<DiskCall>& calls() const { return calls_; }
  // How many journals were put in place.
  int Steps() const;
  // Each call made out of that order, in words, with the files named below
  // `program`. A journal standing as the record began (left for
  // FinishSteps) is held to the order from there on.
  std::vector<std::string> OrderProblems(const std::filesystem::path& program) const;

 private:
  std::vector<DiskCall> calls_;
  DiskCallHook hook_;
};

}  // namespace test
