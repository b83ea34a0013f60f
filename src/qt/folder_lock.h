#pragma once
// One copy of the game per program folder: the running copy holds the
// system's lock on every one of its folders it can open, Settings first, and
// a second start on that folder ends. The folders are made first, so a fresh
// program folder has them.
#include <optional>
#include <vector>

#include "store/folders.h"
#include "ui/host.h"

namespace qtfront {

// The game's folders' locks for as long as this lives. The system lets them
// go when the process ends, however it ends, so a killed copy leaves nothing
// in the way of the next.
class FolderLock {
 public:
  // A lock not taken: a run that goes on without one.
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;

  bool held() const { return !descriptors_.empty(); }

 private:
  friend std::optional<FolderLock> ClaimFolder(const store::Folders& folders, ui::Host& host);
  void Release();

  std::vector<int> descriptors_;
};

// Claims the program folder for this run by locking, in a fixed order, each
// of Settings, Teams, the league folders and the program folder that can be
// opened: the locks to keep until the end, or nothing, once the user is told,
// when another running copy holds any of them. Where none can be opened or
// the system gives no lock, the lock is not held.
std::optional<FolderLock> ClaimFolder(const store::Folders& folders, ui::Host& host);

// The start of a run on the program folder: its missing folders made (the
// player told of those that cannot be), then the folder claimed.
std::optional<FolderLock> OpenProgramFolder(const store::Folders& folders, ui::Host& host);

}  // namespace qtfront
