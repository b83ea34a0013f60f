/*
 * Hands a test folder to the user nobody and runs a test body in a forked child that drops to that
 * user, so file modes bind it as they bind the player. The owners change before the fork, while
 * the process is still root. The child's failures reach the parent only through its exit status.
 */
#include "nobody.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

namespace test {

void GiveToNobody(const std::filesystem::path& folder) {
  // The folder itself goes first, since the iterator yields only what lies inside it.
  std::vector<std::filesystem::path> paths{folder};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    paths.push_back(entry.path());
  // lchown changes a symbolic link itself and not what it points to.
  for (const std::filesystem::path& path : paths)
    ASSERT_EQ(lchown(path.c_str(), kNobody, kNobody), 0) << path;
}

void AsPlayer(const std::filesystem::path& folder, const std::function<void()>& body) {
  if (geteuid() == 0) {
    ASSERT_NO_FATAL_FAILURE(GiveToNobody(folder));
  }
  // Nothing written before the fork is written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The child never returns to the test program: it would run the other
    // tests again.
    if (!BecomeNobody()) {
      std::perror("becoming nobody");
      _exit(2);
    }
    try {
      body();
    } catch (const std::exception& error) {
      ADD_FAILURE() << "thrown as the player: " << error.what();
    } catch (...) {
      ADD_FAILURE() << "thrown as the player";
    }
    std::fflush(nullptr);
    // The failures that body added are in the child's own test state; exit code 1 carries them to
    // the parent.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal has not exited normally, so this is false and the test fails.
  const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  EXPECT_TRUE(passed) << "a check failed as the player (told above)";
}

}  // namespace test
