/*
 * Tests the store's text-file readers and writers on a fresh temporary game folder: rosters saved
 * by SaveList and read back by LoadTeam, settings lists read by LoadSettingsList, and keys in the
 * [Tarvolink] section of settings.tvl read and written by ReadSetting and WriteSetting. Writes go
 * through a dot-named temporary file beside the target that is then renamed over it, so most tests
 * end by checking that no hidden file is left. FileSizeLimit and custom temp-name functions force
 * the failing paths: a write cut short, a rename onto a folder, and links planted at the temporary
 * name.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "game_folder.h"
#include "nobody.h"
#include "scripted_host.h"
#include "store/folders.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "store/whole_file.h"

namespace {

using test::GameFolder;

// Eleven distinct nine-field records in a fixed order, so order and content both show in a round
// trip. For example, i=0 gives "Player 0,CF,80,80,80,80,80,20,N" (33 bytes with CRLF). The eighth
// field runs from 20 to 30, and the last field is N for i 0..5 and Y for the other five.
std::vector<std::string> ElevenRecords() {
  std::vector<std::string> roster;
  for (int i = 0; i < 11; ++i)
    roster.push_back("Player " + std::to_string(i) + ",CF,80,80,80,80,80," +
                     std::to_string(20 + i) + (i < 6 ? ",N" : ",Y"));
  return roster;
}

// Dot-named entries directly in the folder; a leftover temporary file from a write shows up here.
std::vector<std::string> HiddenFiles(const std::filesystem::path& folder) {
  std::vector<std::string> hidden;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().front() == '.')
      hidden.push_back(entry.path().filename().string());
  return hidden;
}

class TeamFileTest : public ::testing::Test {
 protected:
  GameFolder folder;
  test::ScriptedHost host;
  std::filesystem::path team = folder.league("Rank C") / "Montreal Breeze";
};

TEST_F(TeamFileTest, ElevenRecordsGoOutWithCrLfAndComeBackInOrder) {
  const auto roster = ElevenRecords();
  ASSERT_TRUE(store::SaveList(host, roster, team));
  // SaveList calls the host once per record written, so eleven records give eleven calls.
  EXPECT_EQ(host.doEventsCalls, 11);
  std::string expected;
  for (const auto& record : roster) expected += record + "\r\n";
  EXPECT_EQ(GameFolder::Read(team), expected);

  std::vector<std::string> loaded;
  EXPECT_TRUE(store::LoadTeam(host, loaded, team));
  EXPECT_EQ(loaded, roster);
  // A successful save leaves no temporary file beside the team file.
  EXPECT_TRUE(HiddenFiles(team.parent_path()).empty());
}

TEST_F(TeamFileTest, LoadingAppendsAndAMissingFileLeavesTheListAlone) {
  GameFolder::Write(team, "A B,GO,80,80,80,80,80,20,N\r\n");
  std::vector<std::string> list = {"kept"};
  // LoadTeam appends to what the list already holds rather than clearing it.
  store::LoadTeam(host, list, team);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "A B,GO,80,80,80,80,80,20,N"}));

  // A missing file returns false and adds nothing, so the list keeps its two entries.
  EXPECT_FALSE(store::LoadTeam(host, list, folder.league("Rank C") / "Nobody Here"));
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(TeamFileTest, GroupsByFieldCountNotByLine) {
  // 20 fields: two records, the last two fields dropped. Blanks before a
  // field are skipped; the third line's fields complete the second record.
  GameFolder::Write(team, "a,b,c\r\n d, e,f,g,h,i\r\nj,k,l,m,n,o,p,q,r,s,t\r\n");
  std::vector<std::string> list;
  // Not read whole: the dropped fields would be lost by a rewrite.
  EXPECT_FALSE(store::LoadTeam(host, list, team));
  // Records are nine fields, so the first one runs across two lines (a..i), the second is j..r,
  // and s and t are left over.
  EXPECT_EQ(list, (std::vector<std::string>{"a,b,c,d,e,f,g,h,i", "j,k,l,m,n,o,p,q,r"}));
}

TEST_F(TeamFileTest, SavingAnEmptyListEmptiesTheFile) {
  GameFolder::Write(team, "old\r\n");
  // An empty list still leaves an existing, empty file rather than removing it.
  EXPECT_TRUE(store::SaveList(host, {}, team));
  EXPECT_TRUE(std::filesystem::exists(team));
  EXPECT_EQ(GameFolder::Read(team), "");
}

TEST_F(TeamFileTest, AFailedWriteLeavesNoTempFileAndTheOldFileIntact) {
  // This save is expected to fail, and it must not leave a temporary file in Teams either.
  EXPECT_FALSE(store::SaveList(host, ElevenRecords(),
                               folder.path() / "Teams" / "Select Rank" / "Denver Skeletons"));
  EXPECT_TRUE(HiddenFiles(folder.path() / "Teams").empty());

  // The target is a folder: the rename fails, the temp file goes.
  std::filesystem::create_directory(team);
  EXPECT_FALSE(store::SaveList(host, ElevenRecords(), team));
  EXPECT_TRUE(std::filesystem::is_directory(team));
  EXPECT_TRUE(HiddenFiles(team.parent_path()).empty());
}

// Files may grow only to `bytes` while it lives: a write beyond fails, even
// for root, as on a full disk.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered, which any user may do, and the hard limit is kept so the
  // destructor can restore the old one. SIGXFSZ is ignored so that a write past the limit returns
  // an error instead of killing the test process.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Restores the saved limit and the previous SIGXFSZ handler.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit saved_{};
  void (*oldSignal_)(int) = nullptr;
};

TEST_F(TeamFileTest, AWriteThatFailsMidwayKeepsTheOldContents) {
  const std::string old = "A B,GO,80,80,80,80,80,20,N\r\n";
  GameFolder::Write(team, old);
  {
    // Each record is 33 bytes with CRLF, so the temporary file passes 100 bytes at the fourth
    // record (99 bytes after three, 132 after four), well after the write has begun.
    FileSizeLimit limit(100);
    EXPECT_FALSE(store::SaveList(host, ElevenRecords(), team));
  }
  EXPECT_EQ(GameFolder::Read(team), old);
  EXPECT_TRUE(HiddenFiles(team.parent_path()).empty());
}

// Temporary names for a write: a link is planted at ".planted" beforehand.
std::filesystem::path PlantedThenFresh(const std::filesystem::path& target, int attempt) {
  // Attempt 0 hits the planted link; attempt 1 gives ".fresh 1", a free name, so the writer must
  // skip past the link to succeed.
  return target.parent_path() / (attempt == 0 ? ".planted" : ".fresh " + std::to_string(attempt));
}
std::filesystem::path PlantedOnly(const std::filesystem::path& target, int) {
  // Every attempt names the link, so the writer never finds a free name and must fail without
  // writing anywhere.
  return target.parent_path() / ".planted";
}

TEST_F(TeamFileTest, ALinkAtTheTemporaryNameIsLeftAloneAndNeverWrittenThrough) {
  // `planted` labels the trace, `dangling` says whether the link's target is absent, and `written`
  // is the expected result of the write.
  struct Case {
    const char* planted;
    bool dangling;
    store::detail::TempNamer namer;
    bool written;
  };
  const Case cases[] = {
      {"a link to a file, then a free name", false, PlantedThenFresh, true},
      {"a dangling link, then a free name", true, PlantedThenFresh, true},
      {"a link at every name tried", false, PlantedOnly, false},
  };
  const std::filesystem::path outside = folder.path() / "outside";
  const std::filesystem::path planted = team.parent_path() / ".planted";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    // Each case resets the target to "old", makes `outside` a file or leaves it absent, and
    // recreates the link.
    GameFolder::Write(team, "old\r\n");
    std::filesystem::remove(outside);
    if (!c.dangling) GameFolder::Write(outside, "untouched");
    std::filesystem::remove(planted);
    std::filesystem::create_symlink(outside, planted);

    std::error_code written;
    EXPECT_EQ(store::detail::WriteWholeFile(team, "new\r\n", c.namer, written), c.written);
    // symlink_status does not follow links, so this checks that the target is still a plain file
    // and was not replaced by the link.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(team)));
    EXPECT_EQ(GameFolder::Read(team), c.written ? "new\r\n" : "old\r\n");
    std::error_code error;
    // The planted link itself is neither removed nor repointed.
    EXPECT_EQ(std::filesystem::read_symlink(planted, error), outside);
    // With a dangling link, nothing may have been created at its target through it.
    if (c.dangling)
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
    else
      EXPECT_EQ(GameFolder::Read(outside), "untouched");
    // Only the planted link remains; any ".fresh" temporary file has gone.
    EXPECT_EQ(HiddenFiles(team.parent_path()), std::vector<std::string>{".planted"});
  }
}

// Every reader takes the lines of whatever editor last saved the file.
TEST(Readers, TakeCrLfLfOrCrAloneAsLineEnds) {
  // Each line ending gets a fresh folder, so no state carries over between the three runs.
  for (const char* end : {"\r\n", "\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    GameFolder folder;
    test::ScriptedHost host;
    store::Folders folders(folder.path());
    const auto roster = ElevenRecords();
    std::string text;
    for (const std::string& record : roster) text += record + end;
    GameFolder::Write(folder.league("Rank F") / "F3 Team", text);
    std::vector<std::string> loaded;
    EXPECT_TRUE(store::LoadTeam(host, loaded, folder.league("Rank F") / "F3 Team"));
    EXPECT_EQ(loaded, roster);

    GameFolder::Write(folder.settings() / "Alerts.tvl",
                      std::string("line 2") + end + "line 1" + end);
    std::vector<std::string> alerts;
    store::LoadSettingsList(host, folders, alerts, "Alerts.tvl");
    EXPECT_EQ(alerts, (std::vector<std::string>{"line 2", "line 1"}));

    GameFolder::Write(
        folder.settings() / "settings.tvl",
        std::string("[Tarvolink]") + end + "Team=F3 Team" + end + "Week=Week 2" + end);
    EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 2");
    ASSERT_TRUE(store::WriteSetting(folders, "Week", "Week 3"));
    // Whatever endings were read, WriteSetting writes back CRLF throughout.
    EXPECT_EQ(GameFolder::Read(folder.settings() / "settings.tvl"),
              "[Tarvolink]\r\nTeam=F3 Team\r\nWeek=Week 3\r\n");
  }
}

// A data file that is a folder, a pipe, a device or too large reads as
// unreadable: no reader throws, blocks or fills memory, the lists stay as
// they were, and the settings file keeps whatever it is.
TEST(Readers, RefuseWhatIsNotARegularFileWithinTheSizeLimit) {
  for (test::Unreadable kind : test::kUnreadables) {
    SCOPED_TRACE(test::Describe(kind));
    GameFolder folder;
    test::ScriptedHost host;
    store::Folders folders(folder.path());
    const std::filesystem::path team = folder.league("Rank F") / "F3 Team";
    const std::filesystem::path alerts = folder.settings() / "Alerts.tvl";
    const std::filesystem::path settings = folder.settings() / "settings.tvl";
    ASSERT_TRUE(store::SaveList(host, ElevenRecords(), team));
    ASSERT_TRUE(store::SaveList(host, {"line 1"}, alerts));
    ASSERT_TRUE(store::WriteSetting(folders, "Team", "F3 Team"));
    // All three files are written normally first, then each is replaced by the unreadable kind.
    for (const auto& file : {team, alerts, settings}) GameFolder::Plant(file, kind);
    // Records the settings entry's type, and its size when it is a regular file, without following
    // links, so any change made by a reader or writer shows.
    auto entry = [&] {
      const auto status = std::filesystem::symlink_status(settings);
      return std::pair(status.type(), std::filesystem::is_regular_file(status)
                                          ? std::filesystem::file_size(settings)
                                          : 0);
    };
    const auto before = entry();

    std::vector<std::string> list = {"kept"};
    EXPECT_FALSE(store::LoadTeam(host, list, team));
    store::LoadSettingsList(host, folders, list, "Alerts.tvl");
    EXPECT_EQ(list, std::vector<std::string>{"kept"});
    EXPECT_EQ(store::SettingsFileState(folders), store::FileState::Unreadable);
    EXPECT_EQ(store::ReadSetting(folders, "Team"), "");
    // WriteSetting refuses rather than replacing a settings file it cannot read.
    EXPECT_FALSE(store::WriteSetting(folders, "Week", "Week 2"));
    EXPECT_EQ(entry(), before);
  }
}

TEST(Readers, RefuseAFileThePlayerMayNotRead) {
  GameFolder folder;
  test::AsPlayer(folder.path(), [&] {
    test::ScriptedHost host;
    store::Folders folders(folder.path());
    const std::filesystem::path team = folder.league("Rank F") / "F3 Team";
    ASSERT_TRUE(store::SaveList(host, ElevenRecords(), team));
    ASSERT_TRUE(store::WriteSetting(folders, "Team", "F3 Team"));
    ::chmod(team.c_str(), 0);
    ::chmod((folder.settings() / "settings.tvl").c_str(), 0);

    std::vector<std::string> list;
    EXPECT_FALSE(store::LoadTeam(host, list, team));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(store::SettingsFileState(folders), store::FileState::Unreadable);
    // The refused write must not touch the file: after read access is restored, Team is still
    // there and Week is still absent.
    EXPECT_FALSE(store::WriteSetting(folders, "Week", "Week 2"));
    ::chmod((folder.settings() / "settings.tvl").c_str(), 0600);
    EXPECT_EQ(store::ReadSetting(folders, "Team"), "F3 Team");
    EXPECT_EQ(store::ReadSetting(folders, "Week"), "");
  });
}

// Commas split items: StatRankB gives "(1-0-0) Montreal" and "Breeze", the blank before Breeze
// skipped, making three items in all. Alerts.tvl does not exist, so the last load adds nothing.
TEST(LoadSettingsList, EachFieldIsOneItem) {
  GameFolder folder;
  test::ScriptedHost host;
  store::Folders folders(folder.path());
  GameFolder::Write(folder.settings() / "StatRankA.tvl", "(1-0-0) Montreal Breeze\r\n");
  GameFolder::Write(folder.settings() / "StatRankB.tvl", "(1-0-0) Montreal, Breeze\r\n");
  std::vector<std::string> list;
  store::LoadSettingsList(host, folders, list, "StatRankA.tvl");
  EXPECT_EQ(list, (std::vector<std::string>{"(1-0-0) Montreal Breeze"}));
  store::LoadSettingsList(host, folders, list, "StatRankB.tvl");
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2], "Breeze");
  store::LoadSettingsList(host, folders, list, "Alerts.tvl");
  EXPECT_EQ(list.size(), 3u);
}

TEST(LoadSettingsList, ReadsBackWhatSaveListWrote) {
  GameFolder folder;
  test::ScriptedHost host;
  store::Folders folders(folder.path());
  // An empty line, hyphens and parentheses survive the round trip unchanged.
  const std::vector<std::string> lines = {"(2-0-0) A", "", "(0-2-0) B-C (x)"};
  ASSERT_TRUE(store::SaveList(host, lines, folder.settings() / "Alerts.tvl"));
  std::vector<std::string> list;
  store::LoadSettingsList(host, folders, list, "Alerts.tvl");
  EXPECT_EQ(list, lines);
}

class SettingsTest : public ::testing::Test {
 protected:
  GameFolder folder;
  store::Folders folders{folder.path()};
  std::filesystem::path file = folder.settings() / "settings.tvl";
};

// A missing file, a key only in another section, or a key absent from [Tarvolink] all read as
// empty.
TEST_F(SettingsTest, MissingFileSectionOrKeyReadsEmpty) {
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "");
  EXPECT_EQ(store::SettingsFileState(folders), store::FileState::Missing);
  GameFolder::Write(file, "[Other]\r\nWeek=Week 2\r\n");
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "");
  GameFolder::Write(file, "[Tarvolink]\r\nTeam=Denver Skeletons\r\n");
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "");
}

TEST_F(SettingsTest, WriteCreatesTheFileAndReadFindsTheKeyInAnyCase) {
  ASSERT_TRUE(store::WriteSetting(folders, "Week", "Week 3"));
  EXPECT_EQ(GameFolder::Read(file), "[Tarvolink]\r\nWeek=Week 3\r\n");
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 3");
  EXPECT_EQ(store::ReadSetting(folders, "WEEK"), "Week 3");

  // The key matches in any case, and the rewritten line takes the key's new spelling.
  ASSERT_TRUE(store::WriteSetting(folders, "week", "Week 4"));
  EXPECT_EQ(GameFolder::Lines(file), (std::vector<std::string>{"[Tarvolink]", "week=Week 4"}));
  // Blanks around a key name the same key.
  ASSERT_TRUE(store::WriteSetting(folders, " Week ", "Week 5"));
  EXPECT_EQ(GameFolder::Lines(file), (std::vector<std::string>{"[Tarvolink]", "Week=Week 5"}));
  EXPECT_EQ(store::ReadSetting(folders, " week"), "Week 5");
}

TEST_F(SettingsTest, WriteKeepsEveryOtherLine) {
  // The lower-case section header still matches. Season is added after the last line of that
  // section, before the blank line, and [Other]'s Season is untouched. The blanks around "=" in
  // the Team line are kept on disk but trimmed on read.
  GameFolder::Write(file,
                    "; saved game\r\n[tarvolink]\r\nTeam = Denver Skeletons\r\nWeek=Week 2\r\n"
                    "\r\n[Other]\r\nSeason=9\r\n");
  ASSERT_TRUE(store::WriteSetting(folders, "Week", "Week 3"));
  ASSERT_TRUE(store::WriteSetting(folders, "Season", "2"));
  EXPECT_EQ(GameFolder::Lines(file),
            (std::vector<std::string>{"; saved game", "[tarvolink]", "Team = Denver Skeletons",
                                      "Week=Week 3", "Season=2", "", "[Other]", "Season=9"}));
  EXPECT_EQ(store::ReadSetting(folders, "Team"), "Denver Skeletons");
  EXPECT_EQ(store::ReadSetting(folders, "Season"), "2");
}

TEST_F(SettingsTest, LongValuesReadBackCutTo254) {
  // All 300 characters are written, but a read returns only the first 254.
  const std::string longName(300, 'x');
  ASSERT_TRUE(store::WriteSetting(folders, "Team", longName));
  EXPECT_EQ(store::ReadSetting(folders, "Team"), longName.substr(0, 254));
}

TEST_F(SettingsTest, WhatCannotStandOnOneLineIsNotWritten) {
  ASSERT_TRUE(store::WriteSetting(folders, "Team", "Denver Skeletons"));
  // A value with line breaks, a key containing "=", and an empty key are each refused, and the
  // file keeps its one earlier line.
  EXPECT_FALSE(store::WriteSetting(folders, "Team", "A\r\n[Tarvolink]\r\nWeek=Week 9"));
  EXPECT_FALSE(store::WriteSetting(folders, "Week=x", "1"));
  EXPECT_FALSE(store::WriteSetting(folders, "", "1"));
  EXPECT_EQ(GameFolder::Lines(file),
            (std::vector<std::string>{"[Tarvolink]", "Team=Denver Skeletons"}));
}

// WriteSetting fails rather than creating the settings folder.
TEST(Settings, AMissingSettingsFolderIsNotCreated) {
  GameFolder folder;
  std::filesystem::remove_all(folder.settings());
  store::Folders folders(folder.path());
  EXPECT_FALSE(store::WriteSetting(folders, "Week", "Week 1"));
  EXPECT_FALSE(std::filesystem::exists(folder.settings()));
}

}  // namespace
