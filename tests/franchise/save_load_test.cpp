/*
 * Tests that the franchise screen's save and load give back the same franchise, using a temporary
 * game folder. SetUp builds a franchise in progress. SaveGame writes the settings keys, the user's
 * team file, the per-league standings files and the alerts file, and the start screen's
 * HighButton5 reads them back. Tests damage, move or replace those files between save and load.
 * They then check the boxes recorded by the scripted host and what the screen shows, and compare
 * folder.Contents snapshots to prove that a refused load or save left every file as it was.
 * UnreadableSaveTest repeats the refusal cases once for each kind in kUnreadables.
 */
#include <sys/stat.h>

#include <algorithm>

#include "franchise_fixture.h"
#include "nobody.h"
#include "store/settings_file.h"
#include "store/team_file.h"

namespace test {
namespace {

// SetUp leaves the user's team with a generated schedule, filled lists and season and champion
// captions, so each test only has to save, tamper and load.
class SaveLoadTest : public FranchiseTest {
 protected:
  // Bound once at construction, so every helper and test drives this same franchise screen.
  franchise::Franchise& screen = screens.franchise();

  // A franchise in progress: the user's team "F3 Team" in "Rank F".
  void SetUp() override {
    WriteLeagues();
    screen.TeamName.setCaption("F3 Team");
    screen.GenSchedule();
    // Roster("F3 Team", 73) gives eleven records, which later tests expect back as six lead lines,
    // five training lines and a Label9 of "73".
    screen.FillRosters(Roster("F3 Team", 73));
    screen.Season.setCaption("2");
    screen.Champion.setCaption("1");
  }

  // Closes the franchise screen with its HighButton2, then presses the start screen's HighButton5.
  // The button is forced visible first so the load can be pressed whatever its state after the
  // close.
  void CloseAndLoad() {
    screen.Show();
    screen.HighButton2.click();
    startup.HighButton5.setVisible(true);
    startup.HighButton5.click();
  }

  // "Load" refused, saying `text`, and left the start screen up.
  void ExpectLoadRefused(const std::string& text) {
    // ASSERT rather than EXPECT, so boxes[0] is never read from an empty list; a count of exactly
    // one means nothing else was shown after the refusal.
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
    EXPECT_EQ(host.boxes[0].text, text);
    EXPECT_TRUE(startup.visible());
    EXPECT_FALSE(screen.visible());
  }
  // "Load" refused, naming the file it could not read.
  void ExpectRefused(const std::string& file) {
    // The text must match exactly; file is the path relative to the game folder, as in
    // "Settings/settings.tvl" or "Teams/Rank F/F3 Team".
    ExpectLoadRefused("The saved franchise cannot be read: the file " + file +
                      " is damaged or cannot be opened. Nothing was loaded.");
  }

  // Where SetUp's save puts the user's team; tests overwrite it, plant unreadable things there or
  // change its permissions.
  const std::filesystem::path teamFile = folder.league("Rank F") / "F3 Team";
};

TEST_F(SaveLoadTest, SaveWritesKeysTeamFileStandingsAndResults) {
  screen.NextWeek.setCaption("Week 5");
  screen.Alerts.setItems({"newest", "older"});
  // The lead line is saved first, whatever the roster order was.
  auto roster = Roster("F3 Team", 73);
  // Reversing the eleven records puts the training ones first. The expected file order can then
  // only come from MainList followed by TrainList, not from the order FillRosters was given.
  std::reverse(roster.begin(), roster.end());
  screen.FillRosters(roster);
  screen.SaveGame();

  store::Folders folders(folder.path());
  EXPECT_EQ(store::ReadSetting(folders, "Team"), "F3 Team");
  EXPECT_EQ(store::ReadSetting(folders, "Rank"), "Rank F");
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "Week 5");
  EXPECT_EQ(store::ReadSetting(folders, "Season"), "2");
  EXPECT_EQ(store::ReadSetting(folders, "Champion"), "1");
  // Expected file: the six lead records then the five training ones, eleven lines in all.
  std::vector<std::string> expected = screen.MainList;
  expected.insert(expected.end(), screen.TrainList.begin(), screen.TrainList.end());
  EXPECT_EQ(TeamFile("Rank F", "F3 Team"), expected);
  // After a save tempList must hold exactly the lines written to the team file.
  EXPECT_EQ(screen.tempList, expected);
  // One standings file per league, for example the letter 'C' gives StatRankC.tvl, compared with
  // the rows of "Rank C".
  for (char letter = 'A'; letter <= 'F'; ++letter)
    EXPECT_EQ(GameFolder::Lines(folder.settings() / ("StatRank" + std::string(1, letter) + ".tvl")),
              screen.standings(std::string("Rank ") + letter).items());
  EXPECT_EQ(GameFolder::Lines(folder.settings() / "Alerts.tvl"),
            (std::vector<std::string>{"newest", "older"}));
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"File saved!"});
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Information);
}

TEST_F(SaveLoadTest, FileSavedStandsOverTheScreenAsItIs) {
  std::vector<bool> enabled;
  // Runs while the box is up and records the enabled state of six buttons. Six trues mean the save
  // left none of them disabled behind "File saved!".
  host.onBox = [&](const std::string&) {
    for (ui::Button* button : {&screen.HighButton1, &screen.HighButton2, &screen.HighButton3,
                               &screen.Command2, &screen.Command3, &screen.Command4})
      enabled.push_back(button->enabled());
  };
  // Saves through the button rather than by calling SaveGame.
  screen.HighButton3.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"File saved!"});
  EXPECT_EQ(enabled, std::vector<bool>(6, true));
}

TEST_F(SaveLoadTest, TheLinesAsTheyStoodAreSaved) {
  const std::vector<std::string> lead = screen.MainList;
  // A lineup change while the save runs does not reach the file half-way.
  host.Queue([&] { screen.MainList[5] = "Somebody Else,LF,99,99,99,99,99,20,N"; });
  screen.SaveGame();
  auto file = TeamFile("Rank F", "F3 Team");
  EXPECT_EQ(std::vector<std::string>(file.begin(), file.begin() + 6), lead);
}

TEST_F(SaveLoadTest, ASecondSaveInTheMidstOfOneDoesNotStart) {
  // This click lands while the first save is pumping messages. One "File saved!" and a file of
  // eleven, not more, records show that the nested click started no second save.
  host.Queue([&] { screen.HighButton3.click(); });
  screen.HighButton3.click();
  EXPECT_EQ(FileSavedBoxes(), 1);
  EXPECT_EQ(TeamFile("Rank F", "F3 Team").size(), 11u);
}

TEST_F(SaveLoadTest, AFailedWriteIsReportedNotCalledSaved) {
  // With the Settings folder gone the writes fail; exactly one Critical box and no "File saved!"
  // are expected.
  std::filesystem::remove_all(folder.settings());
  screen.SaveGame();
  EXPECT_EQ(FileSavedBoxes(), 0);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
}

TEST_F(SaveLoadTest, SaveCloseAndLoadGiveBackTheSameFranchise) {
  screen.NextWeek.setCaption("Week 5");
  const std::vector<std::string> rows = {"(3-1-0) F3 Team", "(2-2-0) F0 Team", "(2-1-1) F2 Team",
                                         "(1-2-1) F4 Team", "(1-3-0) F5 Team", "(0-3-1) F1 Team"};
  screen.StatRankF.setItems(rows);
  screen.Alerts.setItems({"line 2", "line 1"});
  screen.SaveGame();
  screen.Show();
  // Closes the screen after the save; the lists are then changed so that only a full load can make
  // the checks below pass.
  screen.HighButton2.click();

  // The screen is scrambled after the close; "Load" must replace everything.
  screen.Alerts.add("stray");
  screen.MainRoster.add("stray");
  // Reaches the load through the start screen's HighButton2 first, unlike CloseAndLoad.
  startup.HighButton2.click();
  startup.HighButton5.click();

  EXPECT_TRUE(screen.visible());
  EXPECT_FALSE(startup.visible());
  EXPECT_FALSE(startup.HighButton5.visible());
  EXPECT_EQ(screen.NextWeek.caption(), "Week 5");
  EXPECT_EQ(screen.Season.caption(), "2");
  EXPECT_EQ(screen.Champion.caption(), "1");
  EXPECT_EQ(screen.StatRankF.items(), rows);
  EXPECT_EQ(screen.Alerts.items(), (std::vector<std::string>{"line 2", "line 1"}));
  // Counts of six and five, not seven, show the "stray" entries were replaced rather than kept.
  EXPECT_EQ(screen.MainRoster.count(), 6);
  EXPECT_EQ(screen.TrainingRoster.count(), 5);
  EXPECT_EQ(screen.MainList.size(), 6u);
  EXPECT_EQ(screen.MainRoster.item(0), "GO - F3 Team GO (73/20)");
  EXPECT_EQ(screen.Label9.caption(), "73");
  // Week 5 pairs position 3 with position 1.
  EXPECT_EQ(screen.OppTeam.caption(), "F1 Team");
  EXPECT_EQ(screen.OppOverall.caption(), "71");
}

TEST_F(SaveLoadTest, LoadReadsTheRosterFromTheLeagueThatHoldsIt) {
  screen.SaveGame();
  // The setting still says "Rank F" but the file now lies in "Rank E"; the load must find it there
  // and show "Rank E" as MyRank.
  std::filesystem::rename(folder.league("Rank F") / "F3 Team", folder.league("Rank E") / "F3 Team");
  startup.HighButton5.setVisible(true);
  startup.HighButton5.click();
  EXPECT_EQ(screen.MyRank.caption(), "Rank E");
  EXPECT_EQ(screen.MainList.size(), 6u);
  EXPECT_EQ(screen.Label9.caption(), "73");
}

TEST_F(SaveLoadTest, OffSeasonLoadShowsTheUsersOwnFigures) {
  screen.NextWeek.setCaption("Off Season");
  screen.SaveGame();
  // Cleared before the load so the captions checked afterwards can only come from the load itself.
  screens.franchise().OppTeam.setCaption("");
  startup.HighButton5.setVisible(true);
  startup.HighButton5.click();
  EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
  // With no opponent in the off season, OppOverall shows the user's own 73.
  EXPECT_EQ(screen.OppOverall.caption(), "73");
}

TEST_F(SaveLoadTest, ACrOnlyTeamFileLoadsWholeAndSavesBackWithCrLf) {
  screen.SaveGame();
  std::string text;
  // Each record is rewritten ending in "\r" alone. The load must still split it into 6 + 5 records
  // with no box, and the next save writes eleven records again.
  for (const std::string& record : TeamFile("Rank F", "F3 Team")) text += record + "\r";
  GameFolder::Write(teamFile, text);
  host.boxes.clear();
  CloseAndLoad();
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(screen.MainList.size(), 6u);
  EXPECT_EQ(screen.TrainList.size(), 5u);
  EXPECT_EQ(screen.Label9.caption(), "73");
  screen.SaveGame();
  EXPECT_EQ(TeamFile("Rank F", "F3 Team").size(), 11u);
}

// A damaged standings file costs no team its row: each keeps the first whole
// row naming it, the player is told, and the next save makes it whole.
TEST_F(SaveLoadTest, DamagedStandingsAreRepairedRowByRow) {
  // Saved rows in ranking order; each case below alters this file's text and gives the rows
  // expected after the load.
  const std::vector<std::string> saved = {"(3-0-0) F2 Team", "(2-1-0) F0 Team", "(2-0-1) F1 Team",
                                          "(1-2-0) F3 Team", "(1-1-1) F4 Team", "(0-3-0) F5 Team"};
  struct Case {
    const char* what;
    std::function<std::string(const std::string& text)> damage;
    std::vector<std::string> loaded;
  };
  // The first four cases add one row the load must drop, leaving saved as it was. "A row cut
  // short" keeps the text up to F4's row and adds "(1-1", so F4 and F5 lose theirs and are
  // appended at (0-0-0). 2 << 20 is 2 MiB of 'x', so the whole file is refused and all six teams
  // start fresh, in F0 to F5 order.
  const Case cases[] = {
      {"a garbage row", [](auto text) { return "garbage\r\n" + text; }, saved},
      {"a row of a team of no league here",
       [](auto text) { return text + "(9-0-0) Ghost Town Phantoms\r\n"; }, saved},
      {"a row of a team of another league", [](auto text) { return "(9-0-0) E1 Team\r\n" + text; },
       saved},
      {"a team's second row", [](auto text) { return text + "(9-0-0) F0 Team\r\n"; }, saved},
      {"a row cut short",
       [](auto text) { return text.substr(0, text.find("(1-1-1) F4 Team")) + "(1-1"; },
       {saved[0], saved[1], saved[2], saved[3], "(0-0-0) F4 Team", "(0-0-0) F5 Team"}},
      {"beyond a megabyte",
       [](auto text) { return text + std::string(2 << 20, 'x'); },
       {"(0-0-0) F0 Team", "(0-0-0) F1 Team", "(0-0-0) F2 Team", "(0-0-0) F3 Team",
        "(0-0-0) F4 Team", "(0-0-0) F5 Team"}},
  };
  const std::filesystem::path file = folder.settings() / "StatRankF.tvl";
  for (const Case& c : cases) {
    // Each case resets the rows and saves again, so no case's damage carries into the next.
    screen.StatRankF.setItems(saved);
    screen.SaveGame();
    // Reads the saved text, damages it with the case's function and writes it back in place.
    GameFolder::Write(file, c.damage(GameFolder::Read(file)));
    host.boxes.clear();
    CloseAndLoad();
    // Exactly one box, the repair notice; the screen stays up because a repair is not a refusal.
    ASSERT_EQ(host.boxes.size(), 1u) << c.what;
    EXPECT_EQ(host.boxes[0].text,
              "The standings of Rank F were damaged and have been repaired: each team keeps its "
              "first saved row, and a team without one starts at (0-0-0).")
        << c.what;
    EXPECT_EQ(screen.StatRankF.items(), c.loaded) << c.what;
    EXPECT_TRUE(screen.visible()) << c.what;
  }
}

TEST_F(SaveLoadTest, AFolderInPlaceOfAStandingsOrResultsFileLoadsAsFreshRows) {
  const std::vector<std::string> rowsE = {"(1-0-0) E0 Team", "(0-1-0) E1 Team", "(0-0-0) E2 Team",
                                          "(0-0-0) E3 Team", "(0-0-0) E4 Team", "(0-0-0) E5 Team"};
  screen.StatRankE.setItems(rowsE);
  screen.Alerts.setItems({"line 1"});
  screen.SaveGame();
  // Plants a folder where each file should be. Only the standings produce a box; the alerts simply
  // load empty.
  GameFolder::Plant(folder.settings() / "StatRankF.tvl", Unreadable::Folder);
  GameFolder::Plant(folder.settings() / "Alerts.tvl", Unreadable::Folder);
  host.boxes.clear();
  CloseAndLoad();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_TRUE(host.boxes[0].text.starts_with(
      "The standings of Rank F were damaged and have been repaired"));
  EXPECT_TRUE(screen.visible());
  // The league's teams start from nothing, so the season can still end.
  EXPECT_EQ(screen.StatRankF.items(),
            (std::vector<std::string>{"(0-0-0) F0 Team", "(0-0-0) F1 Team", "(0-0-0) F2 Team",
                                      "(0-0-0) F3 Team", "(0-0-0) F4 Team", "(0-0-0) F5 Team"}));
  EXPECT_EQ(screen.Alerts.count(), 0);
  // Rank E's untouched file loads exactly as saved.
  EXPECT_EQ(screen.StatRankE.items(), rowsE);
  EXPECT_EQ(screen.MainList.size(), 6u);
}

// Each kind of unreadable file in place of the settings file or the user's
// team file: "Load" names it and loads nothing, and nothing is written.
class UnreadableSaveTest : public SaveLoadTest, public testing::WithParamInterface<Unreadable> {
 protected:
  void SetUp() override {
    SaveLoadTest::SetUp();
    // Saves first so every file exists before a test plants an unreadable one in its place.
    screen.SaveGame();
    host.boxes.clear();
    // What only the screen holds: a "Load" must not replace it.
    screen.NextWeek.setCaption("Week 9");
  }
};

TEST_P(UnreadableSaveTest, SettingsFileIsNamedByLoadAndReportedBySave) {
  GameFolder::Plant(folder.settings() / "settings.tvl", GetParam());
  // A snapshot of every file; the equal snapshot afterwards proves the refused load wrote and
  // removed nothing.
  const auto before = folder.Contents();
  CloseAndLoad();
  ExpectRefused("Settings/settings.tvl");
  EXPECT_EQ(screen.NextWeek.caption(), "Week 9");
  EXPECT_EQ(folder.Contents(), before);

  // Its other keys would be lost: the save changes nothing and says why.
  host.boxes.clear();
  // SaveGame returns false here and leaves the folder exactly as the snapshot shows.
  EXPECT_FALSE(screen.SaveGame());
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text,
            "The franchise was not saved: Settings/settings.tvl could not be written (it cannot be "
            "read, and the settings it holds would be lost). Nothing has changed.");
  EXPECT_EQ(folder.Contents(), before);
}

TEST_P(UnreadableSaveTest, TeamFileIsNamedByLoadAndNeverEmptied) {
  GameFolder::Plant(teamFile, GetParam());
  const auto before = folder.Contents();
  CloseAndLoad();
  ExpectRefused("Teams/Rank F/F3 Team");
  EXPECT_EQ(screen.NextWeek.caption(), "Week 9");
  EXPECT_EQ(folder.Contents(), before);
  // The screen keeps the whole roster it had; a save writes that, or nothing.
  screen.SaveGame();
  // Passes if the planted thing is still not a regular file, or if the file holds all eleven
  // records; only a shorter regular file fails.
  EXPECT_FALSE(std::filesystem::is_regular_file(teamFile) &&
               TeamFile("Rank F", "F3 Team").size() != 11u);
}

// A season can also start over a team file that has become unreadable: the
// roster it could not read is not saved over it.
TEST_P(UnreadableSaveTest, ANewSeasonDoesNotSaveARosterItCouldNotRead) {
  GameFolder::Plant(teamFile, GetParam());
  // Contents is keyed by relative path; at() throws if the entry has gone.
  const std::string before = folder.Contents().at("Teams/Rank F/F3 Team");
  // The new season reports only the team file as not written and leaves its contents unchanged.
  screen.NewSeason();
  EXPECT_EQ(host.boxTexts(),
            std::vector<std::string>{"The franchise could not be saved completely. Not written:\n"
                                     "the team file of F3 Team"});
  EXPECT_EQ(folder.Contents().at("Teams/Rank F/F3 Team"), before);
}

TEST_P(UnreadableSaveTest, AStandingsFileThatCannotBeReadGivesFreshRowsAndAWord) {
  GameFolder::Plant(folder.settings() / "StatRankE.tvl", GetParam());
  CloseAndLoad();
  EXPECT_EQ(host.boxTexts(),
            std::vector<std::string>{"The standings of Rank E were damaged and have been "
                                     "repaired: each team keeps its first saved row, and a "
                                     "team without one starts at (0-0-0)."});
  // Fresh rows come in team order, E0 first, six of them.
  EXPECT_EQ(screen.StatRankE.item(0), "(0-0-0) E0 Team");
  EXPECT_EQ(screen.StatRankE.count(), 6);
}

// One instance per kUnreadables value, named by Describe so a failing run shows which kind it was.
INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableSaveTest, testing::ValuesIn(kUnreadables),
                         [](const auto& info) { return std::string(Describe(info.param)); });

// A team file that opens but does not hold a whole roster is refused the
// same way.
TEST_F(SaveLoadTest, ATeamFileWithoutWholeRecordsLoadsNothing) {
  // Two damages: an empty file, and the saved eleven records followed by a stray "x" line.
  for (const char* text : {"", "x\r\n"}) {
    SCOPED_TRACE(text);
    screen.SaveGame();
    // No records at all, or eleven and a stray field.
    GameFolder::Write(teamFile, *text ? GameFolder::Read(teamFile) + text : "");
    const auto before = folder.Contents();
    host.boxes.clear();
    CloseAndLoad();
    ExpectRefused("Teams/Rank F/F3 Team");
    EXPECT_EQ(folder.Contents(), before);
  }
}

TEST_F(SaveLoadTest, ATeamFileThePlayerMayNotReadLoadsNothing) {
  // With all permission bits removed the load is refused. The save that follows must leave a file
  // that, once readable again, holds all eleven records.
  AsPlayer(folder.path(), [&] {
    screen.SaveGame();
    ::chmod(teamFile.c_str(), 0);
    host.boxes.clear();
    CloseAndLoad();
    ExpectRefused("Teams/Rank F/F3 Team");
    screen.SaveGame();
    ::chmod(teamFile.c_str(), 0600);
    EXPECT_EQ(TeamFile("Rank F", "F3 Team").size(), 11u);
  });
}

// A saved team name that is a path names no team of the player's, even where
// it leads to a real team file (E1's, of another league): "Load" refuses it.
TEST_F(SaveLoadTest, ASavedTeamNameThatIsAPathLoadsNothing) {
  const std::vector<std::string> lead = screen.MainList;
  // Four kinds of path: one leading up and across, one into a sibling league folder, the parent
  // alone, and an absolute path.
  for (const std::string name : {"../Rank E/E1 Team", "Rank E/E1 Team", "..", "/etc/hostname"}) {
    SCOPED_TRACE(name);
    screen.SaveGame();
    // Overwrites the Team key SaveGame just wrote, leaving every other key as saved.
    ASSERT_TRUE(store::WriteSetting(store::Folders(folder.path()), "Team", name));
    const auto before = folder.Contents();
    host.boxes.clear();
    CloseAndLoad();
    ExpectLoadRefused(
        "The saved franchise cannot be loaded: the file Settings/settings.tvl names no team the "
        "game can hold (\"" +
        name + "\"). Nothing was loaded.");
    // The lead lines are unchanged, so nothing from another team's file reached the screen.
    EXPECT_EQ(screen.MainList, lead);
    EXPECT_EQ(folder.Contents(), before);
  }
}

// Builds its own folder, host and screens with nothing saved, so the load has no settings to find.
TEST(LoadWithoutSave, RefusesWithAClearMessage) {
  GameFolder folder;
  ScriptedHost host;
  game::Screens screens{host, store::Folders(folder.path())};
  screens.startup().Show();
  screens.startup().HighButton5.setVisible(true);
  screens.startup().HighButton5.click();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
  EXPECT_EQ(host.boxes[0].text, "There is no saved franchise to load.");
  EXPECT_TRUE(screens.startup().visible());
  EXPECT_FALSE(screens.franchise().visible());
}

}  // namespace
}  // namespace test
