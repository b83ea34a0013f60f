#pragma once
// One copy of the game per program folder: the running copy holds the
// system's lock on its Settings folder, and a second start on that folder
// ends.
#include <optional>

#include "store/folders.h"
#include "ui/host.h"

namespace qtfront {

// The Settings folder's lock for as long as this lives. The system lets it go
// when the process ends, however it ends, so a killed copy leaves nothing in
// the way of the next.
class FolderLock {
 public:
  // A lock not taken: a run that goes on without one.
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;

  bool held() const { return descriptor_ >= 0; }

 private:
  friend std::optional<FolderLock> ClaimFolder(const store::Folders& folders, ui::Host& host);
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
  void Release();

  int descriptor_ = -1;
};

// Claims the program folder for this run by its Settings folder: the lock to
// keep until the end, or nothing, once the user is told, when another running
// copy holds it. A Settings folder the game cannot open, or the system gives
// no lock on, gives a lock that is not held.
std::optional<FolderLock> ClaimFolder(const store::Folders& folders, ui::Host& host);

}  // namespace qtfront
