/*
 * Tests the "New" button's default league build, driven through the fixture's startup screen and
 * scripted host. An empty Rank F builds after one wait box, and a partial Rank F neither asks nor
 * builds. A build cut short, or a full Rank F, asks first: Yes rebuilds and No keeps everything.
 * The build yields banded teams whose names use each city and nickname once. Actions queued on the
 * host run while the build is under way, so the later tests click, block a file or end the program
 * in its midst and check that no half league is left.
 */
#include <cstring>
#include <filesystem>
#include <set>

#include "franchise/team_creator.h"
#include "franchise_fixture.h"
#include "league/team_ratings.h"
#include "league_checks.h"
#include "store/team_file.h"

namespace test {
namespace {

// The one information box a build shows before it starts.
constexpr const char* kWait = "Please wait as this may take some time...";

class DefaultLeagueTest : public FranchiseTest {
 protected:
  // Counts what ui::ListFiles reports for the league's folder, so the counts below are what the
  // program itself sees.
  size_t Files(const std::string& rank) { return ui::ListFiles(folder.league(rank)).size(); }
  // Writes files named Old Team0, Old Team1 and so on; six of them look like a whole league, three
  // like a partial one.
  void FillRankF(int teams) {
    for (int i = 0; i < teams; ++i) WriteTeam("Rank F", "Old Team" + std::to_string(i));
  }
};

// With no file in Rank F the build runs at once: only the wait box, and Rank F ends with five
// teams.
TEST_F(DefaultLeagueTest, EmptyRankFBuildsWithoutAQuestionAndShowsThePanel) {
  startup.HighButton4.setVisible(true);
  startup.HighButton4.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{kWait});
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Information);
  EXPECT_TRUE(startup.Frame1.visible());
  EXPECT_EQ(Files("Rank F"), 5u);
}

// Three files are neither an empty league nor a whole one: no box, no file added, and the panel
// still shows.
TEST_F(DefaultLeagueTest, ThreeFilesNeitherAskNorBuild) {
  FillRankF(3);
  startup.HighButton4.setVisible(true);
  startup.HighButton4.click();
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_EQ(Files("Rank F"), 3u);
  EXPECT_EQ(Files("Rank A"), 0u);
  EXPECT_TRUE(startup.Frame1.visible());
}

// Five files in Rank F plus a stray team in Rank E look like a build cut short; the Yes queued
// before the click answers the question.
TEST_F(DefaultLeagueTest, ABuildCutShortAsksAndYesBuildsAfresh) {
  FillRankF(5);
  WriteTeam("Rank E", "Half Built");
  startup.HighButton4.setVisible(true);
  host.answers.push_back(ui::Answer::Yes);
  startup.HighButton4.click();
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[0].buttons, ui::Buttons::YesNo);
  EXPECT_TRUE(startup.Frame1.visible());
  // Yes removes the stray file and gives each of the leagues E to A six teams.
  EXPECT_FALSE(std::filesystem::exists(folder.league("Rank E") / "Half Built"));
  for (const char* rank : {"Rank E", "Rank D", "Rank C", "Rank B", "Rank A"})
    EXPECT_EQ(Files(rank), 6u) << rank;
}

// Six files in Rank F mean a game in progress; No keeps every file and the panel stays hidden.
TEST_F(DefaultLeagueTest, SixFilesAskAndNoKeepsEverything) {
  FillRankF(6);
  startup.HighButton4.setVisible(true);
  host.answers.push_back(ui::Answer::No);
  startup.HighButton4.click();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text,
            "There is already a loaded game in progress. Would you like to create a new game?\n"
            "Warning: Doing this will delete your last game.");
  EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
  EXPECT_EQ(host.boxes[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(Files("Rank F"), 6u);
  EXPECT_FALSE(startup.Frame1.visible());
}

// Yes clears old files in every league, not only in Rank F.
TEST_F(DefaultLeagueTest, SixFilesAndYesRebuildsEveryLeague) {
  FillRankF(6);
  WriteTeam("Rank A", "Old Champion");
  startup.HighButton4.setVisible(true);
  host.answers.push_back(ui::Answer::Yes);
  startup.HighButton4.click();
  EXPECT_EQ(host.boxTexts().back(), kWait);
  EXPECT_TRUE(startup.Frame1.visible());
  EXPECT_FALSE(std::filesystem::exists(folder.league("Rank F") / "Old Team0"));
  EXPECT_FALSE(std::filesystem::exists(folder.league("Rank A") / "Old Champion"));
  EXPECT_EQ(Files("Rank F"), 5u);
  EXPECT_EQ(Files("Rank A"), 6u);
}

// Each band gives a league's team count and its inclusive range of team overall ratings.
TEST_F(DefaultLeagueTest, BuildGivesThirtyFiveBandedTeamsWithEveryNameOnce) {
  struct Band {
    const char* rank;
    size_t teams;
    int lowest, highest;
  };
  const Band bands[] = {{"Rank F", 5, 0, 80},  {"Rank E", 6, 80, 82}, {"Rank D", 6, 82, 83},
                        {"Rank C", 6, 85, 86}, {"Rank B", 6, 86, 88}, {"Rank A", 6, 88, 99}};
  // The team creator's own "Generate", clicked while the league is built,
  // must not slip a team of another band into a league.
  for (int i = 0; i < 200; ++i) host.Queue([&] { screens.teamCreator().Command2.click(); });
  // Called directly, without the button, so only the build itself is checked; it returns true when
  // it succeeds.
  ASSERT_TRUE(startup.BuildDefaultLeague());

  std::set<std::string> names, cities, nicknames;
  for (const Band& band : bands) {
    auto files = ui::ListFiles(folder.league(band.rank));
    EXPECT_EQ(files.size(), band.teams) << band.rank;
    for (const std::string& name : files) {
      names.insert(name);
      std::vector<std::string> roster;
      store::LoadTeam(host, roster, folder.league(band.rank) / name);
      EXPECT_EQ(roster.size(), 11u) << name;
      league::TeamRatings ratings;
      league::RateTeam(host, roster, ratings);
      EXPECT_GE(ratings.TeamOverall, band.lowest) << name;
      EXPECT_LE(ratings.TeamOverall, band.highest) << name;
      // 84 lies between Rank D's top of 83 and Rank C's bottom of 85, so no team may rate it.
      EXPECT_NE(ratings.TeamOverall, 84) << name;
    }
  }
  // 5 + 5 × 6 = 35 files, and the set counts each name once, so a repeated name would show here.
  EXPECT_EQ(names.size(), 35u);
  // Every city and every nickname of the pools is used exactly once.
  for (const std::string& name : names) {
    // A name counts for a city only when it begins with the city and a space, spelled as in the
    // pools.
    for (const char* city : {"Minneasota", "Sakatoon", "New Jersey", "Los Angeles"})
      if (name.rfind(std::string(city) + " ", 0) == 0) cities.insert(city);
    // The length check keeps a name that is only the nickname from counting.
    for (const char* nickname : {"North Stars", "Ice Cats", "Metropolitans", "Whalers"})
      if (name.size() > strlen(nickname) &&
          name.compare(name.size() - strlen(nickname), std::string::npos, nickname) == 0)
        nicknames.insert(nickname);
  }
  EXPECT_EQ(cities.size(), 4u);
  EXPECT_EQ(nicknames.size(), 4u);
  // The build takes every entry from both pools.
  EXPECT_TRUE(startup.CityPool.empty());
  EXPECT_TRUE(startup.NicknamePool.empty());
  EXPECT_EQ(screens.franchise().Season.caption(), "0");
  EXPECT_EQ(screens.franchise().Champion.caption(), "0");
}

// The queued action runs once mid-build; each click must start nothing, so the wait box stays the
// only box and Rank F keeps five teams.
TEST_F(DefaultLeagueTest, ClicksDuringTheBuildStartNothingElse) {
  startup.HighButton4.setVisible(true);
  startup.HighButton5.setVisible(true);
  int clicks = 0;
  host.Queue([&] {
    startup.HighButton4.click();  // a second build
    startup.HighButton5.click();  // a load
    startup.HighButton1.click();  // an exhibition
    franchise::TeamCreator& creator = screens.teamCreator();
    creator.Combo1.setText("Rank F");
    creator.Command1.click();  // the team creator saving into a league
    ++clicks;
  });
  startup.HighButton4.click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{kWait});
  EXPECT_TRUE(startup.HighButton4.enabled());
  EXPECT_EQ(Files("Rank F"), 5u);
}

// With Rank C's folder gone its teams cannot be written: a critical box names Rank C, and no file
// stays in F, E or D either.
TEST_F(DefaultLeagueTest, AFileThatCannotBeWrittenStopsTheBuildAndLeavesNoHalfLeague) {
  std::filesystem::remove_all(folder.league("Rank C"));
  startup.HighButton4.setVisible(true);
  startup.HighButton4.click();
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].icon, ui::Icon::Critical);
  EXPECT_NE(host.boxes[1].text.find("Rank C"), std::string::npos);
  EXPECT_FALSE(startup.Frame1.visible());
  EXPECT_EQ(Files("Rank F") + Files("Rank E") + Files("Rank D"), 0u);

  // Once the folder is back, "New" builds afresh without a question.
  std::filesystem::create_directories(folder.league("Rank C"));
  host.boxes.clear();
  // Nothing of the failed build remains, so this "New" asks no question.
  startup.HighButton4.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{kWait});
  EXPECT_EQ(Files("Rank C"), 6u);
  EXPECT_TRUE(startup.Frame1.visible());
}

// A build whose journal stands but whose file cannot be put in place is
// kept: the next "New" finishes it, once it can, and goes on to the panel.
TEST_F(DefaultLeagueTest, ABuildKeptButNotFinishedIsFinishedByTheNextNew) {
  namespace fs = std::filesystem;
  // Ends up as the path of the first Rank A team the build was about to put in place.
  fs::path blocked;
  // Once the journal stands, a folder takes the place of a team to come.
  std::function<void()> block = [&] {
    // The callback queues itself again until the journal appears in the settings folder.
    if (fs::exists(folder.settings() / ".journal"))
      for (const auto& entry : fs::directory_iterator(folder.league("Rank A"))) {
        const std::string name = entry.path().filename().string();
        // Staged files are named ".<name>.new": ".A1 Team.new" has 12 characters, and substr(1, 7)
        // gives "A1 Team".
        blocked = folder.league("Rank A") / name.substr(1, name.size() - 5);  // ".<name>.new"
        // A non-empty folder in the target's place makes putting the file there fail with "is a
        // directory".
        fs::create_directory(blocked);
        GameFolder::Write(blocked / "inside", "x");
        return;
      }
    host.Queue(block);
  };
  host.Queue(block);
  startup.HighButton4.setVisible(true);
  startup.HighButton4.click();
  ASSERT_FALSE(blocked.empty());
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].text, "The new league is kept, but could not be finished: " +
                                    store::ShownName(store::Folders(folder.path()), blocked) +
                                    " could not be written (is a directory). Once that file can "
                                    "be written, \"New\" finishes it.");
  EXPECT_FALSE(startup.Frame1.visible());
  // The journal stays, and the next "New" finishes the build from it.
  EXPECT_TRUE(fs::exists(folder.settings() / ".journal"));

  fs::remove_all(blocked);
  host.boxes.clear();
  // Finishing the kept build shows no box at all, not even the wait box, and leaves no hidden file
  // behind.
  startup.HighButton4.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{});
  EXPECT_TRUE(startup.Frame1.visible());
  for (const char* rank : {"Rank E", "Rank D", "Rank C", "Rank B", "Rank A"})
    EXPECT_EQ(Files(rank), 6u) << rank;
  EXPECT_EQ(Files("Rank F"), 5u);
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
}

// The build is one step: a program ended in its midst leaves the last game
// whole, and the next "New" asks about it as before.
TEST_F(DefaultLeagueTest, ABuildEndedMidwayLeavesTheLastGameWhole) {
  // Whole leagues and a settings file naming the user's team make "New" ask first.
  WriteLeagues();
  GameFolder::Write(folder.settings() / "settings.tvl", "[Tarvolink]\r\nTeam=F3 Team\r\n");
  const auto before = folder.Contents();
  int pumps = 0;
  std::function<void()> endMidway = [&] {
    // On the 400th pump the queued callback throws ProgramEnded, ending the click mid-build.
    if (++pumps == 400) throw ProgramEnded{};
    host.Queue(endMidway);
  };
  host.Queue(endMidway);
  startup.HighButton4.setVisible(true);
  host.answers.push_back(ui::Answer::Yes);
  EXPECT_THROW(startup.HighButton4.click(), ProgramEnded);

  // A fresh host and screens over the same folder act as the program started again.
  ScriptedHost again;
  game::Screens reopened(again, store::Folders(folder.path()));
  again.answers.push_back(ui::Answer::No);
  reopened.startup().HighButton4.setVisible(true);
  reopened.startup().HighButton4.click();
  EXPECT_EQ(again.boxes.size(), 1u);  // "a loaded game in progress", and No
  // Every file is as it was in the snapshot taken before the interrupted build.
  EXPECT_EQ(folder.Contents(), before);
}

}  // namespace
}  // namespace test
