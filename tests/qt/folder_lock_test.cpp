#include "qt/folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include "game_folder.h"
#include "scripted_host.h"
#include "store/file_step.h"

namespace {

namespace fs = std::filesystem;

const std::string kAlreadyRunning =
    "Tarvolink is already running from this folder. Only one copy of the game can use its teams "
    "and saved franchise at a time.";
constexpr int kPatienceMs = 10000;

fs::path LockFile(const test::GameFolder& folder) { return folder.settings() / ".tarvolink.lock"; }

// The process the lock file names, or 0.
qint64 LockOwner(const test::GameFolder& folder) {
  qint64 pid = 0;
  QLockFile(QFile::decodeName(LockFile(folder).c_str())).getLockInfo(&pid, nullptr, nullptr);
  return pid;
}

// Another copy of the game on the folder, in a process of its own.
class OtherCopy {
 public:
  explicit OtherCopy(const test::GameFolder& folder) {
    process_.start(LOCK_HOLDER, {QFile::decodeName(folder.path().c_str())});
  }

  // Waits until it holds the folder's lock.
  bool Holds() { return process_.waitForReadyRead(kPatienceMs) && process_.read(1) == "L"; }
  qint64 pid() const { return process_.processId(); }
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

 private:
  QProcess process_;
};

TEST(FolderLock, ASecondCopyIsToldAndTheFirstKeepsTheFolder) {
  test::GameFolder folder;
  OtherCopy first(folder);
  ASSERT_TRUE(first.Holds());
  // A game runs for hours: an old lock is as good as a new one.
  fs::last_write_time(LockFile(folder), fs::file_time_type::clock::now() - std::chrono::hours(5));
  test::ScriptedHost host;
  EXPECT_EQ(qtfront::ClaimFolder(store::Folders(folder.path()), host), nullptr);
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{kAlreadyRunning});
  EXPECT_EQ(LockOwner(folder), first.pid());
  // The first goes on to its own end, which takes the lock file away.
  EXPECT_TRUE(first.End());
  EXPECT_FALSE(fs::exists(LockFile(folder)));
}

// Whether the process it names has gone, or its number has since gone to a
// copy of the game on another folder, a killed copy's lock is taken over.
TEST(FolderLock, ALockLeftByAKilledCopyIsTakenOver) {
  for (bool numberReused : {false, true}) {
    SCOPED_TRACE(numberReused ? "its process number reused" : "its process gone");
    test::GameFolder folder;
    OtherCopy killed(folder);
    ASSERT_TRUE(killed.Holds());
    killed.Kill();
    ASSERT_TRUE(fs::exists(LockFile(folder)));
    test::GameFolder elsewhere;
    OtherCopy other(elsewhere);
    ASSERT_TRUE(other.Holds());
    if (numberReused) {
      // The lock file's first line is its owner's process number.
      std::string text = test::GameFolder::Read(LockFile(folder));
      text.replace(0, text.find('\n'), std::to_string(other.pid()));
      test::GameFolder::Write(LockFile(folder), text);
      ASSERT_EQ(LockOwner(folder), other.pid());
    }
    test::ScriptedHost host;
    const std::unique_ptr<QLockFile> lock =
        qtfront::ClaimFolder(store::Folders(folder.path()), host);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
    EXPECT_EQ(LockOwner(folder), QCoreApplication::applicationPid());
    EXPECT_TRUE(other.End());
  }
}

// A lock file that names no owner: left by a copy killed before it wrote
// itself in, or just made by a copy starting this moment, which already
// holds the file's own lock.
TEST(FolderLock, ALockFileNamingNoOwnerIsTakenOverUnlessItsMakerLives) {
  for (bool makerLives : {false, true}) {
    SCOPED_TRACE(makerLives ? "its maker lives" : "its maker was killed");
    test::GameFolder folder;
    const int file = open(LockFile(folder).c_str(), O_RDWR | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(file, 0);
    if (makerLives)
      ASSERT_EQ(flock(file, LOCK_EX | LOCK_NB), 0);
    else
      close(file);
    test::ScriptedHost host;
    const std::unique_ptr<QLockFile> lock =
        qtfront::ClaimFolder(store::Folders(folder.path()), host);
    EXPECT_EQ(lock == nullptr, makerLives);
    EXPECT_EQ(host.boxTexts().size(), makerLives ? 1u : 0u);
    if (makerLives) close(file);
  }
}

// Without a Settings folder no step can be saved either, so the game runs.
TEST(FolderLock, AFolderThatCannotHoldTheLockStillStarts) {
  test::GameFolder folder;
  fs::remove(folder.settings());
  test::ScriptedHost host;
  const std::unique_ptr<QLockFile> lock = qtfront::ClaimFolder(store::Folders(folder.path()), host);
  ASSERT_NE(lock, nullptr);
  EXPECT_FALSE(lock->isLocked());
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
}

// Start-up, "Load", "New" and "Single Game" clear away what a write left
// behind; the lock of the copy running them is not such a file.
TEST(FolderLock, FinishingStepsLeavesTheLockInPlace) {
  test::GameFolder folder;
  const store::Folders folders(folder.path());
  test::ScriptedHost host;
  const std::unique_ptr<QLockFile> lock = qtfront::ClaimFolder(folders, host);
  ASSERT_TRUE(lock && lock->isLocked());
  store::FinishSteps(folders);
  EXPECT_EQ(LockOwner(folder), QCoreApplication::applicationPid());
}

}  // namespace
