#include "qt/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <functional>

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
// (his own, at mode 0300 or 0333) still keeps a second copy out, whether the
// copies are both his or one of them is root's, who may list it.
TEST(FolderLock, ASettingsFolderThePlayerMayNotListKeepsOneCopy) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the folders to nobody";
  const QStringList root, player{"as-nobody"};
  struct Copies {
    const char* what;
    QStringList first, second;
  };
  const Copies copiesOf[] = {{"the player's twice", player, player},
                             {"root's, then the player's", root, player},
                             {"the player's, then root's", player, root}};
  for (fs::perms mode : {fs::perms(0300), fs::perms(0333)}) {
    for (const Copies& copies : copiesOf) {
      SCOPED_TRACE(std::to_string(static_cast<int>(mode)) + ", " + copies.what);
      test::GameFolder folder;
      ASSERT_TRUE(OthersMayReach(folder.path())) << "nobody cannot reach " << folder.path();
      for (const fs::path& his : {folder.path() / "Teams", folder.settings()})
        ASSERT_NO_FATAL_FAILURE(test::GiveToNobody(his));
      fs::permissions(folder.settings(), mode);
      OtherCopy first(folder, copies.first);
      ASSERT_TRUE(first.Holds());
      OtherCopy second(folder, copies.second);
      EXPECT_EQ(second.Told(), kAlreadyRunning);
      EXPECT_TRUE(first.End());
    }
  }
}

// One of the game's folders a link to another, or to the program folder, is
// the same folder met twice: the copy that locked it once is not kept out by
// itself, and a second copy still is.
TEST(FolderLock, AFolderMetTwiceIsLockedOnce) {
  for (const char* linked : {"Settings", "Teams/Rank C"}) {
    SCOPED_TRACE(linked);
    test::GameFolder folder;
    fs::remove_all(folder.path() / linked);
    fs::create_directory_symlink(folder.path(), folder.path() / linked);
    const Claim claim = ClaimFolder(folder.path());
    EXPECT_TRUE(claim.held());
    EXPECT_EQ(claim.boxes, kNoBoxes);
    OtherCopy second(folder);
    EXPECT_EQ(second.Told(), kAlreadyRunning);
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

// Something in the way of one folder keeps none of the others from being
// made; every folder that cannot be made is named, with its reason, in one
// box, and the game still starts.
TEST(ProgramFolder, EveryFolderThatCanBeMadeIsMadeAndTheOthersNamed) {
  using Plant = std::function<void(const fs::path& program)>;
  const auto file = [](const char* name) -> Plant {
    return [name](const fs::path& program) {
      fs::create_directories((program / name).parent_path());
      test::GameFolder::Write(program / name, "");
    };
  };
  const auto deadLink = [](const char* name) -> Plant {
    return [name](const fs::path& program) {
      fs::create_directories((program / name).parent_path());
      test::GameFolder::Plant(program / name, test::Unreadable::DanglingLink);
    };
  };
  struct Case {
    const char* what;
    std::vector<Plant> inTheWay;
    std::vector<std::string> notMade;
    std::string told;  // after "beside the program, and "
  };
  const Case cases[] = {
      {"a file at Settings",
       {file("Settings")},
       {"Settings"},
       "Settings could not be made (file exists). Once it can be made, start the game again."},
      {"a dead link at Rank C",
       {deadLink("Teams/Rank C")},
       {"Teams/Rank C"},
       "Teams/Rank C could not be made (file exists). Once it can be made, start the game "
       "again."},
      {"a file at Settings and at Rank C",
       {file("Settings"), file("Teams/Rank C")},
       {"Settings", "Teams/Rank C"},
       "Settings could not be made (file exists) and Teams/Rank C could not be made (file "
       "exists). Once they can be made, start the game again."},
      {"a file at Teams",
       {file("Teams")},
       {"Teams", "Teams/Rank A", "Teams/Rank B", "Teams/Rank C", "Teams/Rank D", "Teams/Rank E",
        "Teams/Rank F"},
       "Teams could not be made (file exists), Teams/Rank A could not be made (not a directory), "
       "Teams/Rank B could not be made (not a directory), Teams/Rank C could not be made (not a "
       "directory), Teams/Rank D could not be made (not a directory), Teams/Rank E could not be "
       "made (not a directory) and Teams/Rank F could not be made (not a directory). Once they "
       "can be made, start the game again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::GameFolder folder;
    fs::remove_all(folder.path() / "Teams");
    fs::remove_all(folder.settings());
    for (const Plant& plant : c.inTheWay) plant(folder.path());
    test::ScriptedHost host;
    const store::Folders folders(folder.path());
    const std::optional<qtfront::FolderLock> lock = qtfront::OpenProgramFolder(folders, host);
    EXPECT_TRUE(lock && lock->held());
    EXPECT_EQ(host.boxTexts(),
              std::vector<std::string>{"Tarvolink keeps its teams and your franchise in folders "
                                       "beside the program, and " +
                                       c.told});
    for (const fs::path& own : folders.own()) {
      if (std::ranges::find(c.notMade, store::ShownName(folders, own)) == c.notMade.end()) {
        EXPECT_TRUE(fs::is_directory(own)) << own;
      }
    }
  }
}

}  // namespace
