#include "qt/folder_lock.h"

#include <QFile>

namespace qtfront {
namespace {

// Hidden, so no folder listing shows it, and not named like the half-written
// files that start-up removes.
constexpr char kLockName[] = ".tarvolink.lock";

constexpr char kAlreadyRunning[] =
    "Tarvolink is already running from this folder. Only one copy of the game can use its teams "
    "and saved franchise at a time.";

// Takes the lock, or takes it over from a copy that has died.
bool Take(QLockFile& lock) {
  if (lock.tryLock(0)) return true;
  // Qt counts a lock as held while a process of the game's name has the
  // number the file names: a copy killed before it wrote itself in leaves a
  // file that names nobody, and a killed copy's number may since have gone
  // to a copy of the game on another folder. What proves a live owner is the
  // file's own system lock, which the owner holds for its whole run; Qt
  // removes the file only when nobody holds it.
  return lock.error() == QLockFile::LockFailedError && lock.removeStaleLockFile() &&
         lock.tryLock(0);
}

}  // namespace

std::unique_ptr<QLockFile> ClaimFolder(const store::Folders& folders, ui::Host& host) {
  auto lock =
      std::make_unique<QLockFile>(QFile::decodeName((folders.settings() / kLockName).c_str()));
  // A game runs for hours: only an owner that has died makes the lock stale,
  // never its age.
  lock->setStaleLockTime(0);
  if (Take(*lock)) return lock;
  // A Settings folder that cannot take the lock file cannot take a step's
  // journal either, so no copy can save there and two cannot harm each other.
  if (lock->error() != QLockFile::LockFailedError) return lock;
  ui::Inform(host, kAlreadyRunning);
  return nullptr;
}

}  // namespace qtfront
