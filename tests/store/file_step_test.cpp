// A step of several file changes reaches the disk whole or not at all, and
// what a program ended midway leaves behind is finished or swept away.
#include "store/file_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>

#include "disk_call_record.h"
#include "disk_calls.h"
#include "game_folder.h"
#include "league_checks.h"
#include "refused_renames.h"
#include "refused_writes.h"
#include "scripted_host.h"
#include "ui/controls.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// What a step whose write to Old Team failed after its journal stood
// leaves, its removal of Gone Team made: the journal, the staged file, and
// the removal's mark, which goes only once the removal is synced.
const std::vector<std::string> kLeftStanding = {"Settings/.journal", "Teams/Rank F/.Gone Team.new",
                                                "Teams/Rank F/.Old Team.new"};

class FileStepTest : public ::testing::Test {
 protected:
  GameFolder folder;
  const store::Folders folders{folder.path()};
  ScriptedHost host;
  const fs::path rankF = folder.league("Rank F");
  const fs::path rankE = folder.league("Rank E");

  void SetUp() override {
    GameFolder::Write(rankF / "Old Team", "old\r\n");
    GameFolder::Write(rankF / "Gone Team", "gone\r\n");
    GameFolder::Write(rankF / "Moving Team", "moving\r\n");
  }
};

TEST_F(FileStepTest, NothingChangesBeforeTheCommitAndEverythingAtIt) {
  store::FileStep step(folders, host);
  ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
  ASSERT_TRUE(step.Write(rankF / "A Team", "first\r\n"));
  ASSERT_TRUE(step.Write(rankF / "A Team", "second\r\n"));  // the later text counts
  step.Remove(rankF / "Gone Team");
  ASSERT_TRUE(step.Move(rankF / "Moving Team", rankE / "Moving Team"));

  // The step reads and lists its own changes; the disk still holds the old.
  std::string text;
  EXPECT_EQ(step.Read(rankF / "Old Team", text), store::FileState::Read);
  EXPECT_EQ(text, "new\r\n");
  EXPECT_EQ(step.Read(rankF / "Gone Team", text), store::FileState::Missing);
  EXPECT_EQ(step.List(rankF), (std::vector<std::string>{"A Team", "Old Team"}));
  EXPECT_EQ(step.List(rankE), std::vector<std::string>{"Moving Team"});
  EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "old\r\n");
  EXPECT_EQ(ui::ListFiles(rankF),
            (std::vector<std::string>{"Gone Team", "Moving Team", "Old Team"}));

  EXPECT_FALSE(step.Commit());
  EXPECT_TRUE(step.empty());
  EXPECT_EQ(ui::ListFiles(rankF), (std::vector<std::string>{"A Team", "Old Team"}));
  EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
  EXPECT_EQ(GameFolder::Read(rankF / "A Team"), "second\r\n");
  EXPECT_EQ(GameFolder::Read(rankE / "Moving Team"), "moving\r\n");
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
}

TEST_F(FileStepTest, AStepNeverCommittedLeavesTheFilesAndNoTrace) {
  const auto before = folder.Contents();
  {
    store::FileStep step(folders, host);
    ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
    ASSERT_TRUE(step.Write(rankE / "B Team", "b\r\n"));
    step.Remove(rankF / "Gone Team");
    EXPECT_FALSE(HiddenFiles(folder.path()).empty());  // staged beside their targets
  }
  EXPECT_EQ(folder.Contents(), before);
}

// A program ended between the renames of a commit, in a way that lets the
// step go out of scope (as a test's end does), leaves every staged file the
// journal names: the next start finishes the move, never loses the team.
TEST_F(FileStepTest, AStepEndedInTheMidstOfItsCommitLeavesWhatItsJournalNames) {
  {
    store::FileStep step(folders, host);
    ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
    ASSERT_TRUE(step.Move(rankF / "Moving Team", rankE / "Moving Team"));
    host.Queue([] {});  // the first rename goes through
    host.Queue([] { throw ProgramEnded{}; });
    EXPECT_THROW(step.Commit(), ProgramEnded);
  }
  EXPECT_FALSE(store::FinishSteps(folders));
  EXPECT_EQ(ui::ListFiles(rankF), (std::vector<std::string>{"Gone Team", "Old Team"}));
  EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
  EXPECT_EQ(GameFolder::Read(rankE / "Moving Team"), "moving\r\n");
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
}

TEST_F(FileStepTest, ALinkAtTheStagedNameIsReplacedNeverWrittenThrough) {
  const fs::path outside = folder.path() / "outside";
  GameFolder::Write(outside, "keep\r\n");
  fs::create_symlink(outside, rankF / ".Old Team.new");
  store::FileStep step(folders, host);
  ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
  EXPECT_FALSE(step.Commit());
  EXPECT_EQ(GameFolder::Read(outside), "keep\r\n");
  EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
}

// A program ended after the journal stood and after `done` of its changes:
// the next start carries out the rest, whichever they are.
TEST_F(FileStepTest, AJournalLeftBehindIsCarriedOutFromWhereverItStopped) {
  struct Change {
    const char* journal;
    fs::path target;
    const char* text;  // nullptr: removed
  };
  const std::vector<Change> changes = {
      {"put Teams/Rank F/Old Team", rankF / "Old Team", "new\r\n"},
      {"put Teams/Rank E/Moving Team", rankE / "Moving Team", "moving\r\n"},
      {"put Settings/settings.tvl", folder.settings() / "settings.tvl", "[Tarvolink]\r\n"},
      {"remove Teams/Rank F/Moving Team", rankF / "Moving Team", nullptr},
      {"remove Teams/Rank F/Gone Team", rankF / "Gone Team", nullptr},
  };
  for (size_t done = 0; done <= changes.size(); ++done) {
    SetUp();
    std::string journal;
    for (size_t i = 0; i < changes.size(); ++i) {
      const Change& change = changes[i];
      journal += std::string(change.journal) + "\r\n";
      // A removal is marked by an empty staged file until it is made.
      const fs::path staged =
          change.target.parent_path() / ("." + change.target.filename().string() + ".new");
      GameFolder::Write(staged, change.text ? change.text : "");
      if (i >= done) continue;
      if (change.text) {
        fs::rename(staged, change.target);
      } else {
        fs::remove(change.target);
        fs::remove(staged);
      }
    }
    GameFolder::Write(folder.settings() / ".journal", journal);

    EXPECT_FALSE(store::FinishSteps(folders));
    for (const Change& change : changes) {
      if (change.text)
        EXPECT_EQ(GameFolder::Read(change.target), change.text) << done << change.journal;
      else
        EXPECT_FALSE(fs::exists(change.target)) << done << change.journal;
    }
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{}) << done;
  }
}

TEST_F(FileStepTest, WithoutAJournalWhatAStepLeftIsSweptAndNothingElse) {
  GameFolder::Write(rankF / ".Old Team.new", "half a roster");
  GameFolder::Write(folder.settings() / ".settings.tvl.1f2e.tmp", "half");
  GameFolder::Write(rankE / ".player's own", "kept");
  const auto expected = [&] {
    auto contents = folder.Contents();
    contents.erase("Teams/Rank F/.Old Team.new");
    contents.erase("Settings/.settings.tvl.1f2e.tmp");
    return contents;
  }();
  DiskCallRecord record;
  EXPECT_FALSE(store::FinishSteps(folders));
  EXPECT_EQ(folder.Contents(), expected);
  // A journal's removal that a run ended before syncing is synced all the same.
  EXPECT_TRUE(std::any_of(record.calls().begin(), record.calls().end(), [&](const DiskCall& call) {
    return call.name == "fsync" && call.path == folder.settings().lexically_normal();
  }));
}

TEST_F(FileStepTest, AnEditedJournalNeverReachesBeyondTheGamesFolders) {
  const fs::path victim = folder.path() / "victim";
  GameFolder::Write(victim, "keep\r\n");
  fs::create_directory(rankF / "A Folder");
  GameFolder::Write(rankF / ".Old Team.new", "new\r\n");
  GameFolder::Write(
      folder.settings() / ".journal",
      "remove victim\r\nremove Teams/../victim\r\nremove Teams/Rank F/../../victim\r\n"
      "remove Teams/Rank F/A Folder\r\nput Teams/Rank F/.Old Team\r\n"
      "remove /etc/hostname\r\nsomething else\r\nput Teams/Rank F/Old Team\r\n");
  // A folder that is gone holds nothing left to do, nor anything to sync.
  fs::remove_all(folder.league("Rank B"));
  GameFolder::Write(
      folder.settings() / ".journal",
      GameFolder::Read(folder.settings() / ".journal") + "put Teams/Rank B/Gone Team\r\n");
  EXPECT_FALSE(store::FinishSteps(folders));
  EXPECT_EQ(GameFolder::Read(victim), "keep\r\n");
  EXPECT_TRUE(fs::is_directory(rankF / "A Folder"));
  EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
}

// A journal puts in place only a file the game staged itself: anything else
// at a staged name is removed, and a good file named beside it still lands.
TEST_F(FileStepTest, AJournalPutsInPlaceOnlyARegularStagedFile) {
  const fs::path outside = folder.path() / "Outside Team";
  GameFolder::Write(outside, "Outside GO,GO,99,99,99,99,99,20,N\r\n");
  struct Kind {
    const char* what;
    std::function<void(const fs::path& staged)> plant;
  };
  const Kind kinds[] = {
      {"a link to a file outside", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
      {"a folder", [](const fs::path& at) { GameFolder::Plant(at, Unreadable::Folder); }},
      {"a named pipe", [](const fs::path& at) { GameFolder::Plant(at, Unreadable::Pipe); }},
  };
  for (const Kind& kind : kinds) {
    const auto before = folder.Contents();
    kind.plant(rankF / ".Old Team.new");
    kind.plant(rankF / ".New Team.new");
    GameFolder::Write(rankE / ".Good Team.new", "good\r\n");
    GameFolder::Write(folder.settings() / ".journal",
                      "put Teams/Rank F/Old Team\r\nput Teams/Rank F/New Team\r\n"
                      "put Teams/Rank E/Good Team\r\n");
    EXPECT_FALSE(store::FinishSteps(folders));
    auto expected = before;
    expected["Teams/Rank E/Good Team"] = "good\r\n";
    EXPECT_EQ(folder.Contents(), expected) << kind.what;
    fs::remove(rankE / "Good Team");
  }
}

// A removal of what is not there is done already, even in a missing folder:
// nothing is staged, and a write staged for it earlier in the step goes. A
// file that is there is removed only where its folder takes the mark, and a
// write staged for it becomes the mark.
TEST_F(FileStepTest, ARemovalOfNothingIsDoneAlreadyAndOfAFileIsProven) {
  fs::remove_all(rankE);
  const auto before = folder.Contents();
  {
    store::FileStep step(folders, host);
    RefusedWrites noWrites(rankF, "", EACCES);
    EXPECT_TRUE(step.Remove(rankF / "No Team"));
    EXPECT_TRUE(step.Remove(rankE / "No Team"));
    EXPECT_TRUE(step.empty());
    EXPECT_FALSE(step.Remove(rankF / "Gone Team"));
    EXPECT_EQ(store::Describe(folders, *step.refusal()),
              "Teams/Rank F/Gone Team could not be removed (permission denied)");
  }
  store::FileStep step(folders, host);
  ASSERT_TRUE(step.Write(rankF / "New Team", "new\r\n"));
  ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
  ASSERT_TRUE(step.Remove(rankF / "New Team"));
  ASSERT_TRUE(step.Remove(rankF / "Old Team"));
  EXPECT_EQ(step.List(rankF), (std::vector<std::string>{"Gone Team", "Moving Team"}));
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{"Teams/Rank F/.Old Team.new"});
  EXPECT_FALSE(step.Commit());
  auto expected = before;
  expected.erase("Teams/Rank F/Old Team");
  EXPECT_EQ(folder.Contents(), expected);
}

// A step changes only visible files right inside the game's seven folders:
// any other target refuses it, staging nothing anywhere, until it is ended.
TEST_F(FileStepTest, ATargetOutsideTheGamesFoldersRefusesTheStep) {
  fs::create_directory(rankF / "Sub");
  const fs::path targets[] = {
      folder.path() / "Stray Team",
      folder.path() / "Teams" / "Stray Team",
      rankF / "Sub" / "Stray Team",
      rankF / ".." / "Rank E" / "Stray Team",
      folder.settings() / ".journal",
      rankF,
      rankF / "",
  };
  store::FileStep step(folders, host);
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target);
    const auto before = folder.Contents();
    EXPECT_FALSE(step.Write(target, "x\r\n"));
    ASSERT_TRUE(step.refusal());
    EXPECT_EQ(step.refusal()->file, target);
    EXPECT_FALSE(step.Write(rankF / "Old Team", "new\r\n"));
    EXPECT_EQ(folder.Contents(), before);
    const auto refused = step.Commit();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->file, target);
    EXPECT_EQ(folder.Contents(), before);

    ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
    EXPECT_FALSE(step.Commit());
    EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
    GameFolder::Write(rankF / "Old Team", "old\r\n");
  }
  // Dropping a refused step frees it as a commit does.
  EXPECT_FALSE(step.Write(folder.path() / "Stray Team", "x\r\n"));
  step.Discard();
  EXPECT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
}

// One change the disk refuses refuses the step: none of the good ones staged
// before it reach the disk, and the player is told which file and why.
TEST_F(FileStepTest, OneRefusedChangeCommitsNothing) {
  fs::create_directory(rankF / "X");
  struct Case {
    bool removal;
    const char* told;
  };
  for (Case c : {Case{false, "Teams/Rank F/X could not be written (is a directory)"},
                 Case{true, "Teams/Rank F/X could not be removed (is a directory)"}}) {
    const auto before = folder.Contents();
    store::FileStep step(folders, host);
    ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
    ASSERT_TRUE(step.Write(rankE / "B Team", "b\r\n"));
    ASSERT_TRUE(step.Remove(rankF / "Gone Team"));
    ASSERT_TRUE(step.Move(rankF / "Moving Team", rankE / "Moving Team"));
    EXPECT_FALSE(c.removal ? step.Remove(rankF / "X") : step.Write(rankF / "X", "x\r\n"));
    const auto refused = step.Commit();
    ASSERT_TRUE(refused) << c.told;
    EXPECT_EQ(refused->file, rankF / "X");
    EXPECT_EQ(refused->reason, "is a directory");
    EXPECT_EQ(store::Describe(folders, *refused), c.told);
    EXPECT_EQ(folder.Contents(), before) << c.told;
  }
}

// A change that cannot be put in place once the journal stands leaves the
// journal and its staged file: the next start-up carries it out, or the next
// step before it stages anything.
TEST_F(FileStepTest, AChangeThatFailsAfterTheJournalStandsIsCarriedOutLater) {
  struct Case {
    const char* what;
    std::function<void()> carryOut;
  };
  const Case cases[] = {
      {"at start-up", [&] { EXPECT_FALSE(store::FinishSteps(folders)); }},
      {"by the next step",
       [&] {
         store::FileStep next(folders, host);
         ASSERT_TRUE(next.Write(rankE / "B Team", "b\r\n"));
         EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");  // before it commits
         EXPECT_FALSE(next.Commit());
         EXPECT_EQ(GameFolder::Read(rankE / "B Team"), "b\r\n");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    store::FileStep step(folders, host);
    ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
    ASSERT_TRUE(step.Remove(rankF / "Gone Team"));
    // A folder no rename can replace takes the target's place meanwhile.
    fs::remove(rankF / "Old Team");
    fs::create_directory(rankF / "Old Team");
    GameFolder::Write(rankF / "Old Team" / "inside", "x");
    const auto refused = step.Commit();
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->unfinished);
    EXPECT_EQ(store::Describe(folders, *refused),
              "Teams/Rank F/Old Team could not be written (is a directory)");
    EXPECT_FALSE(fs::exists(rankF / "Gone Team"));
    EXPECT_EQ(HiddenFiles(folder.path()), kLeftStanding);
    EXPECT_EQ(GameFolder::Read(rankF / ".Old Team.new"), "new\r\n");

    fs::remove_all(rankF / "Old Team");
    c.carryOut();
    EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  }
}

// A rename the disk refuses once the journal stands is tried again at once:
// a passing refusal puts the step in place whole; a lasting one leaves the
// journal and the staged file, with every other change made, until the file
// can be written.
TEST_F(FileStepTest, ARefusedRenameIsTriedAgainAtOnceAndALastingOneLeavesTheJournal) {
  using Times = RefusedRenames::Times;
  for (Times times : {Times::Once, Times::Always}) {
    const bool lasting = times == Times::Always;
    SCOPED_TRACE(lasting ? "refused always" : "refused once");
    SetUp();
    store::FileStep step(folders, host);
    ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
    ASSERT_TRUE(step.Remove(rankF / "Gone Team"));
    ASSERT_TRUE(step.Write(rankE / "B Team", "b\r\n"));
    std::optional<RefusedRenames> refused(std::in_place, rankF / "Old Team", EACCES, times);
    const auto unfinished = step.Commit();
    EXPECT_EQ(refused->refusals(), lasting ? 2 : 1);
    EXPECT_FALSE(fs::exists(rankF / "Gone Team"));
    EXPECT_EQ(GameFolder::Read(rankE / "B Team"), "b\r\n");
    if (!lasting) {
      EXPECT_FALSE(unfinished);
      EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
      EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
      continue;
    }
    ASSERT_TRUE(unfinished);
    EXPECT_TRUE(unfinished->unfinished);
    EXPECT_EQ(store::Describe(folders, *unfinished),
              "Teams/Rank F/Old Team could not be written (permission denied)");
    EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "old\r\n");
    EXPECT_EQ(HiddenFiles(folder.path()), kLeftStanding);
    EXPECT_TRUE(store::FinishSteps(folders));  // still refused: the journal stays
    EXPECT_EQ(refused->refusals(), 3);
    refused.reset();
    EXPECT_FALSE(store::FinishSteps(folders));
    EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  }
}

// A step reaches the disk before it is put in place, and a journal left
// standing is carried out in the same order (the franchise's own steps are
// held to it in tests/franchise).
TEST_F(FileStepTest, AJournalLeftStandingIsCarriedOutInTheOrderThatOutlastsAPowerCut) {
  {
    RefusedRenames refused(rankF / "Old Team", EACCES, RefusedRenames::Times::Always);
    store::FileStep step(folders, host);
    ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
    ASSERT_TRUE(step.Remove(rankF / "Gone Team"));
    ASSERT_TRUE(step.Move(rankF / "Moving Team", rankE / "Moving Team"));
    DiskCallRecord record;
    ASSERT_TRUE(step.Commit());
    EXPECT_EQ(record.OrderProblems(folder.path()),
              std::vector<std::string>{"a journal never went"});
  }
  DiskCallRecord record;
  EXPECT_FALSE(store::FinishSteps(folders));
  EXPECT_EQ(record.OrderProblems(folder.path()), std::vector<std::string>{});
  EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
}

// A sync the disk refuses before the journal stands refuses the step like a
// refused write: nothing is put in place, and the player is told which file
// or folder and why. One refused once the journal stands is a refused
// rename: the journal stays until it is carried out. A file system that
// cannot sync a folder (EINVAL) refuses nothing.
TEST_F(FileStepTest, ARefusedSyncRefusesTheStepOrLeavesItsJournal) {
  struct Case {
    const char* what;
    const char* call;
    int nth;  // the call refused, from 1
    int error;
    const char* told;  // nullptr: the step commits
    bool unfinished;
    bool journalStays = true;
  };
  const Case cases[] = {
      {"the staged files'", "syncfs", 1, EIO,
       "Teams/Rank E could not be written (input/output error)", false},
      {"the journal's", "fdatasync", 1, EIO,
       "Settings/.journal could not be written (input/output error)", false},
      {"the journal's folder's", "fsync", 1, EIO,
       "Settings could not be written (input/output error)", true},
      {"the changed folders'", "syncfs", 2, EIO,
       "Teams/Rank E could not be written (input/output error)", true},
      {"a folder's, on a file system without", "fsync", 1, EINVAL, nullptr, false},
      // Every change is made, but the journal's removal may yet come back:
      // nothing is read until its folder is synced.
      {"the journal's folder's once it went", "fsync", 2, EIO,
       "Settings could not be written (input/output error)", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " sync refused");
    SetUp();
    const auto before = folder.Contents();
    std::optional<store::Refusal> refused;
    {
      DiskCallHook refusing([&, made = 0](const DiskCall& call) mutable {
        return call.name == c.call && ++made == c.nth ? c.error : 0;
      });
      store::FileStep step(folders, host);
      ASSERT_TRUE(step.Write(rankF / "Old Team", "new\r\n"));
      ASSERT_TRUE(step.Remove(rankF / "Gone Team"));
      ASSERT_TRUE(step.Write(rankE / "B Team", "b\r\n"));
      refused = step.Commit();
    }
    if (!c.told) {
      EXPECT_FALSE(refused);
    } else {
      ASSERT_TRUE(refused);
      EXPECT_EQ(store::Describe(folders, *refused), c.told);
      EXPECT_EQ(refused->unfinished, c.unfinished);
    }
    if (c.told && !c.unfinished) {
      EXPECT_EQ(folder.Contents(), before);
      continue;
    }
    if (c.unfinished) {
      EXPECT_EQ(fs::exists(folder.settings() / ".journal"), c.journalStays);
      EXPECT_FALSE(store::FinishSteps(folders));
    }
    EXPECT_EQ(GameFolder::Read(rankF / "Old Team"), "new\r\n");
    EXPECT_EQ(GameFolder::Read(rankE / "B Team"), "b\r\n");
    EXPECT_FALSE(fs::exists(rankF / "Gone Team"));
    EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
    fs::remove(rankE / "B Team");
  }
}

}  // namespace
}  // namespace test
