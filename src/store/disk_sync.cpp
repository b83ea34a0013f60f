#include "store/disk_sync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace store {

std::error_code SystemError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

std::error_code SyncData(std::FILE* file) {
  errno = 0;
  if (std::fflush(file) != 0) return SystemError();
  // The data and the size, which reading it back needs; not the times.
  if (fdatasync(fileno(file)) != 0 && errno != EINVAL) return SystemError();
  return {};
}

namespace {

// Opens `folder` to sync it; -1, errno set, when it cannot be opened.
int OpenFolder(const std::filesystem::path& folder) {
  errno = 0;
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

std::error_code SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = OpenFolder(folder);
  if (descriptor < 0) return SystemError();
  std::error_code error;
  if (fsync(descriptor) != 0 && errno != EINVAL) error = SystemError();
  close(descriptor);
  return error;
}

std::error_code SyncFileSystems(const std::set<std::filesystem::path>& folders,
                                std::filesystem::path& failed) {
  std::set<dev_t> synced;
  for (const std::filesystem::path& folder : folders) {
    const int descriptor = OpenFolder(folder);
    // A folder that is gone holds nothing of the step's to keep.
    if (descriptor < 0 && errno == ENOENT) continue;
    std::error_code error;
    struct stat status;
    if (descriptor < 0 || fstat(descriptor, &status) != 0)
      error = SystemError();
    else if (synced.insert(status.st_dev).second && syncfs(descriptor) != 0)
      error = SystemError();
    if (descriptor >= 0) close(descriptor);
    if (error) {
      failed = folder;
      return error;
    }
  }
  return {};
}

}  // namespace store
