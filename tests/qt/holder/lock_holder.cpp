// The lock tests' other copy of the game: claims the lock of the program
// folder named on its command line as the game does, writes one byte once
// it holds it, and ends the way the game ends when its input does. Given
// "as-nobody" and run as root, it first becomes the user nobody, who may
// write nowhere a test has made read-only.
#include <grp.h>
#include <unistd.h>

#include <string_view>

#include "qt/folder_lock.h"
#include "qt/qt_host.h"

namespace {

constexpr uid_t kNobody = 65534;

bool BecomeNobody() {
  if (geteuid() != 0) return true;
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool asNobody = argc == 3 && std::string_view(argv[2]) == "as-nobody";
  if (argc != 2 && !asNobody) return 2;
  if (asNobody && !BecomeNobody()) return 3;
  qtfront::QtHost host;
  std::optional<qtfront::FolderLock> lock = qtfront::ClaimFolder(store::Folders(argv[1]), host);
  if (!lock || !lock->held()) return 1;
  host.HoldUntilEnd(std::move(*lock));
  if (write(STDOUT_FILENO, "L", 1) != 1) return 1;
  for (char byte; read(STDIN_FILENO, &byte, 1) > 0;) {
  }
  host.EndProgram();
}
