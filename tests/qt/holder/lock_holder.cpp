// The lock tests' other copy of the game: opens the program folder named on
// its command line as the game does (its folders made, its lock claimed), writes one byte once
// it holds it, and ends the way the game ends when its input does. A copy
// refused the lock writes out what its box would say, as no one is there to
// close one, and ends. Given "as-nobody" and run as root, it first becomes
// the user nobody, who may write nowhere a test has made read-only.
#include <unistd.h>

#include <iostream>
#include <string_view>

#include "nobody.h"
#include "qt/folder_lock.h"
#include "qt/qt_host.h"

namespace {

// Its boxes go to the test that reads its output.
class HolderHost : public qtfront::QtHost {
 public:
  ui::Answer MessageBox(const std::string& text, ui::Icon, ui::Buttons) override {
    std::cout << text << std::flush;
    return ui::Answer::Ok;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const bool asNobody = argc == 3 && std::string_view(argv[2]) == "as-nobody";
  if (argc != 2 && !asNobody) return 2;
  if (asNobody && !test::BecomeNobody()) return 3;
  HolderHost host;
  std::optional<qtfront::FolderLock> lock =
      qtfront::OpenProgramFolder(store::Folders(argv[1]), host);
  if (!lock || !lock->held()) return 1;
  host.HoldUntilEnd(std::move(*lock));
  if (write(STDOUT_FILENO, "L", 1) != 1) return 1;
  for (char byte; read(STDIN_FILENO, &byte, 1) > 0;) {
  }
  host.EndProgram();
}
