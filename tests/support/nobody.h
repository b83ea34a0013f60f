#pragma once
// The user tests run the player as where they run as root (as in CI): root
// reads and writes anything, whatever a file's mode says, and the player
// does not. The lock tests' other copy becomes it, and tests give folders to
// it.
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace test {

inline constexpr uid_t kNobody = 65534;

// Becomes the user nobody when running as root; true when it did, or need
// not.
inline bool BecomeNobody() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// Gives `folder` and everything in it to the user nobody.
void GiveToNobody(const std::filesystem::path& folder);

// Runs `body` in a child process as the player, whom the files' modes bind:
// the user nobody, given `folder` first, when the test runs as root. A check
// that fails in `body` is told there and fails the test.
void AsPlayer(const std::filesystem::path& folder, const std::function<void()>& body);

}  // namespace test
