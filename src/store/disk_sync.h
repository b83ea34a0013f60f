#pragma once
// What was written reaches the disk only when synced: until then a power cut
// may lose a file's data, or the renames and removals made in a folder, even
// after later ones survived. A file is synced before its name is relied on,
// a folder after the names it must keep. The standard library cannot sync,
// so this is the one place of the core that calls the system itself.
#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>

namespace store {

// The reason the C library left in errno; an I/O error when it left none.
std::error_code SystemError();

// A file system that cannot sync a file or a folder (EINVAL) has nothing to
// sync it with: it counts as synced there, or no step could ever be taken.

// Flushes `file` and syncs its data to the disk; the system's reason when
// either fails.
std::error_code SyncData(std::FILE* file);

// Syncs the names in `folder` (files made, renamed or removed there) to the
// disk.
std::error_code SyncFolder(const std::filesystem::path& folder);

// Syncs, once each, the file systems that hold `folders`: everything written
// there and every name made, renamed or removed there reaches the disk, by
// any program. A step's forty files cost about as much as a few synced one
// by one. A folder that is not there is passed over. Gives the system's
// reason, and in `failed` the folder whose file system could not be synced.
std::error_code SyncFileSystems(const std::set<std::filesystem::path>& folders,
                                std::filesystem::path& failed);

}  // namespace store
