#include "qt/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace qtfront {
namespace {

constexpr char kAlreadyRunning[] =
    "Tarvolink is already running from this folder. Only one copy of the game can use its teams "
    "and saved franchise at a time.";

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

void FolderLock::Release() {
  if (held()) close(std::exchange(descriptor_, -1));
}

std::optional<FolderLock> ClaimFolder(const store::Folders& folders, ui::Host& host) {
  // The Settings folder carries the lock: a copy that can play lists it
  // anyway, and it is one folder for every copy on this program folder, even
  // where the player may pass through the program folder but not list it.
  // Nothing is written, so a full disk or a folder the player may not write
  // still keeps a second copy out, and nothing another program leaves in the
  // folder can stand in the way. Closed on exec, so a browser the game opens
  // never holds the folder on.
  const int descriptor = open(folders.settings().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A Settings folder the game cannot open, or a file system that gives no
  // locks, says nothing of another copy, and refusing would keep the player
  // out of his game for good: this run goes on without the lock.
  if (descriptor < 0) return FolderLock();
  FolderLock lock(descriptor);
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
  if (errno != EWOULDBLOCK) return FolderLock();
  ui::Inform(host, kAlreadyRunning);
  return std::nullopt;
}

}  // namespace qtfront
