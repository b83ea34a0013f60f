#pragma once
// One copy of the game per program folder: the running copy holds the
// system's lock on its Settings folder, and a second start on that folder
// ends. The folders are made first, so a fresh program folder has one.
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

// Claims the program folder for this run by its Settings folder, or where
// that cannot be opened by the next of Teams, the league folders and the
// program folder: the lock to keep until the end, or nothing, once the user
// is told, when another running copy holds it. Where none can be opened or
// the system gives no lock, the lock is not held.
std::optional<FolderLock> ClaimFolder(const store::Folders& folders, ui::Host& host);

// The start of a run on the program folder: its missing folders made (the
// player told of one that cannot be), then the folder claimed.
std::optional<FolderLock> OpenProgramFolder(const store::Folders& folders, ui::Host& host);

}  // namespace qtfront
