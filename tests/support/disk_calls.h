#pragma once
// The C library's calls that write files or change what the disk keeps,
// interposed in the test program: fopen, fclose of a written file, rename,
// remove, unlink, fsync, fdatasync and syncfs, the game's own included (std::filesystem goes
// through them). Each is shown to every hook alive, in the order they were
// installed, on its way to the real call; a hook may refuse it as the disk
// would. Only this file may define these calls in a test program: a helper
// that watches or refuses them installs a hook.
#include <filesystem>
#include <functional>
#include <string>

namespace test {

struct DiskCall {
  std::string name;            // "fopen", "fclose", "rename", "fsync"...
  std::filesystem::path path;  // the file named, or the one a descriptor is open on
  std::filesystem::path to;    // a rename's new name
  std::string mode;            // an fopen's mode
  std::string text;            // what a closed file holds, where a record keeps it
};

class DiskCallHook {
 public:
  // `hook` sees every call while this lives; it gives an errno value to
  // fail the call with, or 0 to let it through. The first hook's refusal
  // counts. An fopen for writing refused with ENOSPC opens, as on a full
  // disk, and its writes fail at the flush. An fclose is shown once made, and
  // never refused.
  explicit DiskCallHook(std::function<int(const DiskCall&)> hook);
  ~DiskCallHook();
  DiskCallHook(const DiskCallHook&) = delete;
  DiskCallHook& operator=(const DiskCallHook&) = delete;

 private:
  std::function<int(const DiskCall&)> hook_;
};

}  // namespace test
