/*
 * Installs a disk-call hook that refuses renames onto one path with a given error, counting each
 * refusal in made_.
 */
#include "refused_renames.h"

#include <cerrno>

namespace test {

RefusedRenames::RefusedRenames(std::filesystem::path target, int error, Times times)
    : hook_([this, target = target.lexically_normal(), error, times](const DiskCall& call) {
        // Both paths are normalised before comparing; returning 0 lets the call through.
        if (call.name != "rename" || (times == Times::Once && made_ > 0) ||
            call.to.lexically_normal() != target)
          return 0;
        ++made_;
        return error;
      }) {}

}  // namespace test
