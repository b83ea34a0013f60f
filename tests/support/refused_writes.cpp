/*
 * Installs a disk-call hook that fails fopen for writing in one folder, on names that start with a
 * prefix; other calls pass with 0.
 */
#include "refused_writes.h"

namespace test {

RefusedWrites::RefusedWrites(std::filesystem::path folder, std::string prefix, int error)
    : hook_([folder = std::move(folder), prefix = std::move(prefix), error](const DiskCall& call) {
        // Only modes beginning with "w" match, and the parent is compared lexically, without
        // normalising.
        const bool refused = call.name == "fopen" && call.mode.starts_with("w") &&
                             call.path.parent_path() == folder &&
                             call.path.filename().string().starts_with(prefix);
        return refused ? error : 0;
      }) {}

}  // namespace test
