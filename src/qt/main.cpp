// The game's entry: the program folder is the executable's folder; the start
// screen is the only window until the user acts.
#include <QApplication>
#include <QFile>
#include <optional>

#include "franchise/startup.h"
#include "game/screens.h"
#include "qt/folder_lock.h"
#include "qt/qt_host.h"
#include "store/folders.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Screens are hidden, never closed: only "Exit" ends the game.
  app.setQuitOnLastWindowClosed(false);
  store::Folders folders(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
  qtfront::QtHost host;
  // Before any file is read: another copy may be running on this folder.
  std::optional<qtfront::FolderLock> lock = qtfront::OpenProgramFolder(folders, host);
  if (!lock) return 0;
  host.HoldUntilEnd(std::move(*lock));
  // A step the last run did not live to finish is finished, or undone,
  // before anything is read.
  game::Screens screens(host, folders);
  screens.startup().Open();
  app.exec();  // returns only when the system asks the program to quit
  host.EndProgram();
}
