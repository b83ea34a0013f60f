#include "qt/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>

#include "franchise/startup.h"
#include "game/screens.h"
#include "game_folder.h"
#include "nobody.h"
#include "scripted_host.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlreadyRunning =
    "Tarvolink is already running from this folder. Only one copy of the game can use its teams "
    "and saved franchise at a time.";
constexpr int kPatienceMs = 10000;

// Another copy of the game on the folder, in a process of its own.
class OtherCopy {
 public:
  explicit OtherCopy(const test::GameFolder& folder, QStringList extra = {}) {
    process_.start(LOCK_HOLDER, QStringList{QFile::decodeName(folder.path().c_str())} + extra);
  }

  // Waits until it holds the folder's lock.
  bool Holds() { return process_.waitForReadyRead(kPatienceMs) && process_.read(1) == "L"; }
  void Kill() {
    process_.kill();
    process_.waitForFinished(kPatienceMs);
  }
  // Ends it as the player ends the game; whether it ended well.
  bool End() {
    process_.closeWriteChannel();
    return process_.waitForFinished(kPatienceMs) && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
  }
  // Ends it as the player ends the game; all it wrote: the text of the box
  // it showed when refused, "L" when it held the lock.
  std::string Told() {
    process_.closeWriteChannel();
    process_.waitForFinished(kPatienceMs);
    return process_.readAllStandardOutput().toStdString();
  }

 private:
  QProcess process_;
};

// This process's claim on the folder: whether it got the lock, and what the
// user was told.
struct Claim {
  std::optional<qtfront::FolderLock> lock;
  std::vector<std::string> boxes;
  bool held() const { return lock && lock->held(); }
};

Claim ClaimFolder(const fs::path& program) {
  test::ScriptedHost host;
  Claim claim{qtfront::ClaimFolder(store::Folders(program), host), {}};
  claim.boxes = host.boxTexts();
  return claim;
}

const std::vector<std::string> kNoBoxes;

TEST(FolderLock, ASecondCopyIsToldAndTheFirstKeepsTheFolderUntilItEnds) {
  test::GameFolder folder;
  OtherCopy first(folder);
  ASSERT_TRUE(first.Holds());
  const Claim second = ClaimFolder(folder.path());
  EXPECT_FALSE(second.lock.has_value());
  EXPECT_EQ(second.boxes, std::vector<std::string>{kAlreadyRunning});
  // Being refused takes nothing from the first.
  EXPECT_FALSE(ClaimFolder(folder.path()).lock.has_value());
  EXPECT_TRUE(first.End());
  const Claim after = ClaimFolder(folder.path());
  EXPECT_TRUE(after.held());
  EXPECT_EQ(after.boxes, kNoBoxes);
}

TEST(FolderLock, AKilledCopysLockIsFreeAtOnce) {
  test::GameFolder folder;
  OtherCopy killed(folder);
  ASSERT_TRUE(killed.Holds());
  killed.Kill();
  const Claim claim = ClaimFolder(folder.path());
  EXPECT_TRUE(claim.held());
  EXPECT_EQ(claim.boxes, kNoBoxes);
}

// A browser the game opens outlives it: the folder must not stay held by it.
TEST(FolderLock, AProgramTheGameStartsDoesNotKeepTheFolder) {
  test::GameFolder folder, elsewhere;
  Claim claim = ClaimFolder(folder.path());
  ASSERT_TRUE(claim.held());
  OtherCopy started(elsewhere);
  ASSERT_TRUE(started.Holds());
  claim.lock.reset();
  OtherCopy next(folder);
  EXPECT_TRUE(next.Holds());
  EXPECT_TRUE(next.End());
  EXPECT_TRUE(started.End());
}

// Makes a program folder and every folder in it read-only for everyone,
// until it goes; each may still be listed and passed through.
class ReadOnlyTree {
 public:
  explicit ReadOnlyTree(const test::GameFolder& folder) {
    folders_.push_back(folder.path());
    for (const auto& entry : fs::recursive_directory_iterator(folder.path()))
      if (entry.is_directory()) folders_.push_back(entry.path());
    for (const fs::path& path : folders_) fs::permissions(path, kReadOnly);
  }
  ~ReadOnlyTree() {
    for (const fs::path& path : folders_) fs::permissions(path, fs::perms::owner_all | kReadOnly);
  }

 private:
  static constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec;
  std::vector<fs::path> folders_;
};

// Whether the user nobody may pass through every folder above `path`.
bool OthersMayReach(const fs::path& path) {
  for (fs::path above = path.parent_path(); above != above.parent_path();
       above = above.parent_path())
    if ((fs::status(above).permissions() & fs::perms::others_exec) == fs::perms::none) return false;
  return true;
}

// Where no file can be written, by the first copy or the second, a second
// copy is still kept out, and neither claim leaves a trace.
TEST(FolderLock, ASecondCopyIsRefusedWhereNoFileCanBeWritten) {
  test::GameFolder folder;
  // Root writes anywhere: the first copy then runs as nobody.
  ASSERT_TRUE(OthersMayReach(folder.path())) << "nobody cannot reach " << folder.path();
  const auto before = folder.Contents();
  const ReadOnlyTree readOnly(folder);
  OtherCopy first(folder, {"as-nobody"});
  ASSERT_TRUE(first.Holds());
  const Claim second = ClaimFolder(folder.path());
  EXPECT_FALSE(second.lock.has_value());
  EXPECT_EQ(second.boxes, std::vector<std::string>{kAlreadyRunning});
  EXPECT_TRUE(first.End());
  EXPECT_EQ(folder.Contents(), before);
}

// A program folder the player may pass through but not list, holding his
// own Teams and Settings, still keeps a second copy of his out.
TEST(FolderLock, ASecondCopyIsRefusedWhereTheProgramFolderCannotBeListed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the folders to nobody";
  test::GameFolder folder;
  ASSERT_TRUE(OthersMayReach(folder.path())) << "nobody cannot reach " << folder.path();
  for (const fs::path& his : {folder.path() / "Teams", folder.settings()})
    ASSERT_NO_FATAL_FAILURE(test::GiveToNobody(his));
  fs::permissions(folder.path(),
                  fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  OtherCopy first(folder, {"as-nobody"});
  ASSERT_TRUE(first.Holds());
  OtherCopy second(folder, {"as-nobody"});
  EXPECT_EQ(second.Told(), kAlreadyRunning);
  EXPECT_TRUE(first.End());
}

// What an older copy of the game, or anything else, left at the name its
// lock file had is no lock: the start goes on and leaves it as it was.
TEST(FolderLock, WhatStandsAtTheOldLockFilesNameNeitherStopsNorHangsAStart) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a file", [](const fs::path& at) { test::GameFolder::Write(at, "4242\ntarvolink\n"); }},
      {"a folder",
       [](const fs::path& at) { test::GameFolder::Plant(at, test::Unreadable::Folder); }},
      {"a pipe", [](const fs::path& at) { test::GameFolder::Plant(at, test::Unreadable::Pipe); }},
      {"a dangling link",
       [](const fs::path& at) { test::GameFolder::Plant(at, test::Unreadable::DanglingLink); }},
      {"a file nobody may open",
       [](const fs::path& at) {
         test::GameFolder::Write(at, "4242\n");
         fs::permissions(at, fs::perms::none);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameFolder folder;
    const fs::path old = folder.settings() / ".tarvolink.lock";
    c.plant(old);
    const auto before = folder.Contents();
    const fs::perms mode = fs::symlink_status(old).permissions();
    const Claim claim = ClaimFolder(folder.path());
    EXPECT_TRUE(claim.held());
    EXPECT_EQ(claim.boxes, kNoBoxes);
    EXPECT_EQ(folder.Contents(), before);
    EXPECT_EQ(fs::symlink_status(old).permissions(), mode);
  }
}

// A Settings folder that cannot be opened hands the lock on to the next
// folder, which keeps a second copy out as well; the game starts without a
// lock only when no folder can be opened, and says nothing of another copy.
TEST(FolderLock, ASettingsFolderThatCannotBeOpenedHandsTheLockOn) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> plant;
  };
  const Case cases[] = {
      {"a file",
       [](const fs::path& at) {
         fs::remove(at);
         test::GameFolder::Write(at, "");
       }},
      {"a pipe", [](const fs::path& at) { test::GameFolder::Plant(at, test::Unreadable::Pipe); }},
      {"a dangling link",
       [](const fs::path& at) { test::GameFolder::Plant(at, test::Unreadable::DanglingLink); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameFolder folder;
    c.plant(folder.settings());
    const Claim claim = ClaimFolder(folder.path());
    EXPECT_TRUE(claim.held());
    EXPECT_EQ(claim.boxes, kNoBoxes);
    // The second start tells of the Settings folder it could not make, if
    // anything is in its way, and then of the first copy.
    OtherCopy second(folder);
    EXPECT_TRUE(second.Told().ends_with(kAlreadyRunning));
  }
  const Claim nowhere = ClaimFolder(test::GameFolder().path() / "gone");
  ASSERT_TRUE(nowhere.lock.has_value());
  EXPECT_FALSE(nowhere.lock->held());
  EXPECT_EQ(nowhere.boxes, kNoBoxes);
}

// A Settings folder the player may write and pass through but not list
// (his own, at mode 0300 or 0333) still keeps a second copy of his out.
TEST(FolderLock, ASettingsFolderThePlayerMayNotListKeepsOneCopy) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the folders to nobody";
  for (fs::perms mode : {fs::perms(0300), fs::perms(0333)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    test::GameFolder folder;
    ASSERT_TRUE(OthersMayReach(folder.path())) << "nobody cannot reach " << folder.path();
    for (const fs::path& his : {folder.path() / "Teams", folder.settings()})
      ASSERT_NO_FATAL_FAILURE(test::GiveToNobody(his));
    fs::permissions(folder.settings(), mode);
    OtherCopy first(folder, {"as-nobody"});
    ASSERT_TRUE(first.Holds());
    OtherCopy second(folder, {"as-nobody"});
    EXPECT_EQ(second.Told(), kAlreadyRunning);
    EXPECT_TRUE(first.End());
  }
}

// The program copied on its own to a folder of its own: the first start
// makes the game's folders, a second copy is kept out, and "New" builds the
// league there.
TEST(ProgramFolder, AFolderHoldingOnlyTheProgramGetsItsFoldersAndOneCopy) {
  test::GameFolder folder;
  fs::remove_all(folder.path() / "Teams");
  fs::remove_all(folder.settings());
  test::ScriptedHost host;
  std::optional<qtfront::FolderLock> lock =
      qtfront::OpenProgramFolder(store::Folders(folder.path()), host);
  ASSERT_TRUE(lock && lock->held());
  EXPECT_EQ(host.boxTexts(), kNoBoxes);
  EXPECT_TRUE(fs::is_directory(folder.settings()));
  for (const char* rank : {"Rank A", "Rank B", "Rank C", "Rank D", "Rank E", "Rank F"})
    EXPECT_TRUE(fs::is_directory(folder.league(rank))) << rank;
  OtherCopy second(folder);
  EXPECT_EQ(second.Told(), kAlreadyRunning);

  game::Screens screens(host, store::Folders(folder.path()));
  screens.startup().HighButton4.setVisible(true);
  screens.startup().HighButton4.click();  // "New"
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"Please wait as this may take some time..."});
  EXPECT_TRUE(screens.startup().Frame1.visible());
  EXPECT_EQ(ui::ListFiles(folder.league("Rank A")).size(), 6u);
}

// A folder that cannot be made is named, with the reason, in one box, and
// the game still starts.
TEST(ProgramFolder, AFolderThatCannotBeMadeIsNamed) {
  for (const char* folderName : {"Settings", "Teams/Rank C"}) {
    SCOPED_TRACE(folderName);
    test::GameFolder folder;
    fs::remove_all(folder.path() / folderName);
    test::GameFolder::Write(folder.path() / folderName, "");
    test::ScriptedHost host;
    const std::optional<qtfront::FolderLock> lock =
        qtfront::OpenProgramFolder(store::Folders(folder.path()), host);
    EXPECT_TRUE(lock && lock->held());
    EXPECT_EQ(host.boxTexts(),
              std::vector<std::string>{"Tarvolink keeps its teams and your franchise in folders "
                                       "beside the program, and " +
                                       std::string(folderName) +
                                       " could not be made (file exists). Once it can be made, "
                                       "start the game again."});
  }
}

}  // namespace
