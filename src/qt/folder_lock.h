#pragma once
// One copy of the game per program folder: the running copy holds a lock
// file in the Settings folder, and a second start on that folder ends.
#include <QLockFile>
#include <memory>

#include "store/folders.h"
#include "ui/host.h"

namespace qtfront {

// Claims the program folder for this run: the lock to keep until the end,
// or null, once the user is told, when another running copy holds it. A
// folder that cannot hold the lock file gives a lock that is not taken.
std::unique_ptr<QLockFile> ClaimFolder(const store::Folders& folders, ui::Host& host);

}  // namespace qtfront
