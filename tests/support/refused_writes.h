#pragma once
// A disk that says no: new files in one folder cannot be written, as on a
// full disk or in a folder the player may not write. The C library's fopen
// is interposed in the test program (disk_calls.h), so the game's own
// writes meet the refusal exactly where they would meet the real one.
#include <filesystem>
#include <string>

#include "disk_calls.h"

namespace test {

class RefusedWrites {
 public:
  // New files in `folder` whose names begin with `prefix` ("" for all of
  // them) are refused with `error`: ENOSPC lets the file open and fails the
  // write at its flush, as a full disk does; any other error fails the open.
  // The disk takes writes again once this is destroyed.
  RefusedWrites(std::filesystem::path folder, std::string prefix, int error);

 private:
  DiskCallHook hook_;
};

}  // namespace test
