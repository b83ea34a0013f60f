#include "qt/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>
#include <vector>

#include "store/make_folders.h"

namespace qtfront {
namespace {

constexpr char kAlreadyRunning[] =
    "Tarvolink is already running from this folder. Only one copy of the game can use its teams "
    "and saved franchise at a time.";

// Whether two descriptors open the same folder: one of the game's folders
// may be a link to another, and a second lock on it would keep this very copy
// out.
bool SameFolder(int one, int other) {
  struct stat first, second;
  return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptors_(std::exchange(other.descriptors_, {})) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    descriptors_ = std::exchange(other.descriptors_, {});
  }
  return *this;
}

void FolderLock::Release() {
  for (int descriptor : std::exchange(descriptors_, {})) close(descriptor);
}

std::optional<FolderLock> ClaimFolder(const store::Folders& folders, ui::Host& host) {
  // The folders carry the lock, opened for reading: a copy that can play
  // lists Settings anyway, and nothing is written, so a full disk or a folder
  // the player may not write still keeps a second copy out, and nothing
  // another program leaves in a folder can stand in the way. Players'
  // permissions differ (root's copy opens a Settings folder the player may
  // write but not list; the player's copy cannot), so every folder that can
  // be opened is locked, not only the first: two copies meet on the first
  // folder both can open. Both lock in the same order, so of two that start
  // at once one meets the other's lock there and the other goes on.
  std::vector<std::filesystem::path> carriers = folders.own();
  carriers.push_back(folders.program());
  FolderLock lock;
  for (const std::filesystem::path& carrier : carriers) {
    // Closed on exec, so a browser the game opens never holds the folder on.
    const int descriptor = open(carrier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (std::ranges::any_of(lock.descriptors_,
                            [descriptor](int held) { return SameFolder(held, descriptor); })) {
      close(descriptor);
      continue;
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
      lock.descriptors_.push_back(descriptor);
      continue;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(descriptor);
    if (!heldElsewhere) continue;  // a file system that gives no locks
    // Let go before the box, which may stand a long time.
    lock.Release();
    ui::Inform(host, kAlreadyRunning);
    return std::nullopt;
  }
  // No folder that can carry the lock says nothing of another copy, and
  // refusing would keep the player out of his game for good: this run goes
  // on without the lock.
  return lock;
}

std::optional<FolderLock> OpenProgramFolder(const store::Folders& folders, ui::Host& host) {
  if (const std::vector<store::FolderNotMade> notMade = store::MakeFolders(folders);
      !notMade.empty())
    ui::Refuse(host, store::Describe(folders, notMade));
  return ClaimFolder(folders, host);
}

}  // namespace qtfront
