#include "store/disk_sync.h"

#include <fcntl.h>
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

std::error_code SyncFolder(const std::filesystem::path& folder) {
  errno = 0;
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return SystemError();
  std::error_code error;
  if (fsync(descriptor) != 0 && errno != EINVAL) error = SystemError();
  close(descriptor);
  return error;
}

}  // namespace store
