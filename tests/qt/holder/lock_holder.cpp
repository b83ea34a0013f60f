// The lock tests' other copy of the game: claims the lock of the program
// folder named on its command line as the game does, writes one byte once
// it holds it, and ends the way the game ends when its input does.
#include <unistd.h>

#include "qt/folder_lock.h"
#include "qt/qt_host.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  qtfront::QtHost host;
  std::unique_ptr<QLockFile> lock = qtfront::ClaimFolder(store::Folders(argv[1]), host);
  if (!lock || !lock->isLocked()) return 1;
  host.HoldUntilEnd(std::move(lock));
  if (write(STDOUT_FILENO, "L", 1) != 1) return 1;
  for (char byte; read(STDIN_FILENO, &byte, 1) > 0;) {
  }
  host.EndProgram();
}
