#pragma once
// A file the disk will not let be replaced, as when another program holds it
// or its permissions change in the midst of a step: renames onto one path are
// refused, the first one only or every one, for the life of the object. The C
// library's rename is interposed in the test program (disk_calls.h), and
// std::filesystem::rename goes through it, so the game's own commits meet the
// refusal exactly where they would meet the real one.
#include <filesystem>

#include "disk_calls.h"

namespace test {

class RefusedRenames {
 public:
  enum class Times { Once, Always };

  // Renames whose target is `target` fail with `error` (EACCES: permission
  // denied), the first one only or all of them, until this is destroyed.
  RefusedRenames(std::filesystem::path target, int error, Times times);
  RefusedRenames(const RefusedRenames&) = delete;
  RefusedRenames& operator=(const RefusedRenames&) = delete;

  // How many renames were refused so far.
  int refusals() const { return made_; }

 private:
  int made_ = 0;
  DiskCallHook hook_;
};

}  // namespace test
