/*
 * Tests the team creator screen against a temporary game folder, a scripted host and a scripted
 * random source. The host records boxes, queued events and window calls. Generate fills a roster
 * of eleven player records. Save checks the chosen league and the city and nickname, asks before
 * replacing a team of the same name in that league, writes the roster as one file named "city
 * nickname" there, and clears the screen. Refused or failed saves keep every field and write
 * nothing, and clicks that arrive through queued host events while Generate or Save runs are
 * dropped.
 */
#include "franchise/team_creator.h"

#include <gtest/gtest.h>

#include "game_folder.h"
#include "scripted_host.h"
#include "scripted_random.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "store/team_name.h"

namespace {

using test::GameFolder;

// Remembers where the screens were asked to go.
class WindowHost : public test::ScriptedHost {
 public:
  // Calls in the order the creator made them, as "front <form>" or "<form> beside <anchor>", so a
  // test can tell whether a show placed the window or only raised it.
  std::vector<std::string> calls;
  void BringToFront(ui::Form& form) override { calls.push_back("front " + form.name()); }
  void PlaceBeside(ui::Form& form, const ui::Form& anchor) override {
    calls.push_back(form.name() + " beside " + anchor.name());
  }
};

// Collects only the file names of regular files at any depth, so the league folders the fixture
// makes do not count when a test expects the list to be empty.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path().filename().string());
  return files;
}

class TeamCreatorTest : public ::testing::Test {
 protected:
  // Draws no test scripts return 10, so Generate can run as often as a test clicks it.
  TeamCreatorTest() { random.fallback = 10; }

  GameFolder folder;
  WindowHost host;
  test::ScriptedRandom random;
  league::TeamRatings ratings;
  // Members are initialised in declaration order, so the folder, host and ratings exist before the
  // creator is built with them.
  franchise::TeamCreator creator{host, store::Folders(folder.path()), ratings};
};

TEST_F(TeamCreatorTest, OpensWithItsDesignValues) {
  EXPECT_EQ(creator.look().caption, "Team Creator");
  EXPECT_TRUE(creator.look().titleBar);
  EXPECT_FALSE(creator.look().centred);
  EXPECT_EQ(creator.Text1.text(), "Denver");
  EXPECT_EQ(creator.Combo1.text(), "Select Rank");
  EXPECT_EQ(creator.List2.count(), 1219);
  EXPECT_EQ(creator.List3.count(), 3653);
  EXPECT_EQ(creator.Label4.caption().size(), 7 + 22 + 7 + 19 + 7u);
  EXPECT_EQ(creator.controls().size(), 16u);
  EXPECT_EQ(creator.controls().back(), &creator.Command1);
}

TEST_F(TeamCreatorTest, SaveWritesTheShownRosterAndResetsTheScreen) {
  creator.Command2.click();
  const std::vector<std::string> shown = creator.roster();
  const std::string offense = creator.Label5.caption();
  creator.Combo1.setText("Rank C");
  creator.Command1.click();

  // The file is named from the city and nickname boxes' starting text, and its lines are the
  // roster exactly as shown before Save.
  EXPECT_EQ(GameFolder::Lines(folder.league("Rank C") / "Denver Skeletons"), shown);
  EXPECT_TRUE(creator.roster().empty());
  EXPECT_EQ(creator.Text1.text(), "");
  EXPECT_EQ(creator.Text2.text(), "");
  // After a save the rank box reads "Choose Rank", not the "Select Rank" it opens with; both are
  // refused as no league. The offense figure stays on show.
  EXPECT_EQ(creator.Combo1.text(), "Choose Rank");
  EXPECT_EQ(creator.Label5.caption(), offense);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(TeamCreatorTest, SaveBeforeGenerateWritesAnEmptyTeam) {
  creator.Combo1.setText("Rank F");
  creator.Command1.click();
  // With no Generate the roster is empty, and Save still makes the file, with no bytes in it.
  EXPECT_TRUE(std::filesystem::exists(folder.league("Rank F") / "Denver Skeletons"));
  EXPECT_EQ(GameFolder::Read(folder.league("Rank F") / "Denver Skeletons"), "");
}

TEST_F(TeamCreatorTest, GenerateTwiceReplacesTheRoster) {
  creator.Command2.click();
  creator.Command2.click();
  // A second Generate replaces the roster rather than adding to it: eleven records, while the
  // random source saw both teams' bounds, 77 each (eleven players, seven draws apiece).
  EXPECT_EQ(creator.roster().size(), 11u);
  EXPECT_EQ(random.bounds.size(), 2 * 77u);
}

TEST_F(TeamCreatorTest, RefusedSavesWriteNothingAndKeepTheScreen) {
  struct Case {
    const char* rank;
    const char* city;
    const char* nickname;
    const char* box;
  };
  const char* const noLeague = "Please choose a league (Rank A to Rank F) to save the team into.";
  const char* const separator = "A team name cannot contain / or \\.";
  const char* const control = "A team name cannot contain control characters.";
  const char* const blank = "A team name cannot begin or end with a blank.";
  // A rank must match a league name exactly, so a different case ("rank c") or a path prefix
  // ("../Rank C") is refused as no league. The name checks cover separators, "..", a comma, a
  // leading dot, a blank at either end and control characters, DEL (0x7f) among them.
  const Case cases[] = {
      {"Select Rank", "Denver", "Skeletons", noLeague},
      {"Choose Rank", "Denver", "Skeletons", noLeague},
      {"rank c", "Denver", "Skeletons", noLeague},
      {"../Rank C", "Denver", "Skeletons", noLeague},
      {"Rank C", "", "Skeletons", "Please enter the team's city."},
      {"Rank C", "Denver", "", "Please enter the team's name."},
      {"Rank C", "../Rank A/Den", "ver", separator},
      {"Rank C", "Denver", "Skel\\etons", separator},
      {"Rank C", "..", "x", "A team name cannot contain \"..\"."},
      {"Rank C", "Denver", "Skeletons, Inc", "A team name cannot contain a comma."},
      {"Rank C", ".Denver", "Skeletons", "A team name cannot begin with a dot."},
      {"Rank C", " Denver", "Skeletons", blank},
      {"Rank C", "Denver", "Skeletons ", blank},
      {"Rank C", "Den\tver", "Skeletons", control},
      {"Rank C", "Denver", "Skel\x7f", control},
  };
  // One roster is generated before the loop, so each refused save can be checked to leave it
  // untouched.
  creator.Command2.click();
  const std::vector<std::string> shown = creator.roster();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rank) + "|" + c.city + "|" + c.nickname);
    host.boxes.clear();
    creator.Combo1.setText(c.rank);
    creator.Text1.setText(c.city);
    creator.Text2.setText(c.nickname);
    creator.Command1.click();
    // Each refused save shows exactly one box; its icon is checked only when a box came.
    EXPECT_EQ(host.boxTexts(), std::vector<std::string>{c.box});
    if (!host.boxes.empty()) {
      EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
    }
    EXPECT_EQ(creator.roster(), shown);
    EXPECT_EQ(creator.Text1.text(), c.city);
    EXPECT_EQ(creator.Text2.text(), c.nickname);
    EXPECT_EQ(creator.Combo1.text(), c.rank);
  }
  // After all fifteen cases not one file exists anywhere under the game folder.
  EXPECT_TRUE(FilesUnder(folder.path()).empty());
}

TEST_F(TeamCreatorTest, AFailedWriteKeepsTheScreen) {
  creator.Command2.click();
  // Removing the league's folder makes the write fail; the save then shows one box, keeps the
  // roster and the chosen rank, and does not make the folder again.
  std::filesystem::remove_all(folder.league("Rank C"));
  creator.Combo1.setText("Rank C");
  creator.Command1.click();
  EXPECT_EQ(host.boxTexts(), (std::vector<std::string>{"The team could not be saved."}));
  EXPECT_EQ(creator.roster().size(), 11u);
  EXPECT_EQ(creator.Combo1.text(), "Rank C");
  EXPECT_FALSE(std::filesystem::exists(folder.league("Rank C")));
}

TEST_F(TeamCreatorTest, ClicksWhileItWorksAreDropped) {
  creator.Combo1.setText("Rank C");
  // Generate and Save clicked while a team is generated: neither runs.
  host.Queue([&] { creator.Command2.click(); });
  host.Queue([&] { creator.Command1.click(); });
  creator.Command2.click();
  EXPECT_EQ(creator.roster().size(), 11u);
  EXPECT_EQ(random.bounds.size(), 77u);
  EXPECT_TRUE(FilesUnder(folder.path()).empty());

  // Generate clicked while saving: the file holds the team that was shown.
  const std::vector<std::string> shown = creator.roster();
  host.Queue([&] { creator.Command2.click(); });
  // The Generate queued during Save is dropped, so the file holds the roster shown when Save was
  // clicked, and the screen is then cleared.
  creator.Command1.click();
  EXPECT_EQ(GameFolder::Lines(folder.league("Rank C") / "Denver Skeletons"), shown);
  EXPECT_TRUE(creator.roster().empty());
}

// The franchise's own team is never replaced, wherever it plays, and a name
// in one league is not given to a second team in another.
TEST_F(TeamCreatorTest, RefusesANameTheFranchiseOrAnotherLeagueHolds) {
  struct Case {
    const char* nickname;
    const char* heldIn;
    const char* rank;
    const char* box;
  };
  const Case cases[] = {
      {"Breeze", "Rank B", "Rank B",
       "\"Denver Breeze\" is the team of your franchise and cannot be replaced. "
       "Please choose another city or name."},
      {"Breeze", "Rank B", "Rank E",
       "\"Denver Breeze\" is the team of your franchise and cannot be replaced. "
       "Please choose another city or name."},
      {"Skeletons", "Rank A", "Rank C",
       "There is already a team called \"Denver Skeletons\" in \"Rank A\". "
       "Please choose another city or name."},
  };
  // The settings name "Denver Breeze" as the franchise's team; the first two cases show that name
  // is refused whether or not the chosen league is the one holding it.
  ASSERT_TRUE(store::WriteSetting(store::Folders(folder.path()), "Team", "Denver Breeze"));
  creator.Command2.click();
  const std::vector<std::string> shown = creator.roster();
  for (const auto& c : cases) {
    host.boxes.clear();
    const std::filesystem::path held =
        folder.league(c.heldIn) / ("Denver " + std::string(c.nickname));
    // Each case puts a file of its own where the name is held; it must keep its bytes, and when
    // another league was chosen no copy appears there.
    GameFolder::Write(held, "a team of its own\r\n");
    creator.Text2.setText(c.nickname);
    creator.Combo1.setText(c.rank);
    creator.Command1.click();
    EXPECT_EQ(host.boxTexts(), std::vector<std::string>{c.box});
    EXPECT_EQ(GameFolder::Read(held), "a team of its own\r\n");
    if (std::string(c.rank) != c.heldIn) {
      EXPECT_FALSE(std::filesystem::exists(folder.league(c.rank) / held.filename()));
    }
    EXPECT_EQ(creator.roster(), shown);
    EXPECT_EQ(creator.Combo1.text(), c.rank);
  }
}

TEST_F(TeamCreatorTest, ATeamOfTheSameNameInTheLeagueIsReplacedOnlyOnYes) {
  const std::filesystem::path held = folder.league("Rank C") / "Denver Skeletons";
  GameFolder::Write(held, "a team of its own\r\n");
  creator.Command2.click();
  const std::vector<std::string> shown = creator.roster();
  creator.Combo1.setText("Rank C");

  // Two answers are queued: the first Save gets No and changes nothing, the second gets Yes and
  // replaces the file with the shown roster.
  host.answers = {ui::Answer::No, ui::Answer::Yes};
  creator.Command1.click();
  EXPECT_EQ(GameFolder::Read(held), "a team of its own\r\n");
  EXPECT_EQ(creator.roster(), shown);
  EXPECT_EQ(creator.Combo1.text(), "Rank C");

  creator.Command1.click();
  EXPECT_EQ(GameFolder::Lines(held), shown);
  EXPECT_TRUE(creator.roster().empty());
  // Both questions read alike, with YesNo buttons and the Critical icon.
  ASSERT_EQ(host.boxes.size(), 2u);
  for (const test::ShownBox& box : host.boxes) {
    EXPECT_EQ(box.text,
              "There is already a team called \"Denver Skeletons\" in \"Rank C\". Do you want to "
              "replace it with the team shown here?");
    EXPECT_EQ(box.icon, ui::Icon::Critical);
    EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
  }
}

// A team's name is its file's name, and a write puts a hidden companion
// beside it whose name is longer still: the longest name leaves room for it.
TEST_F(TeamCreatorTest, ANameOfTheLongestLengthSavesAndOneByteMoreIsRefused) {
  const std::string refused =
      "A team name can be at most 233 characters long, city and name together, and each accented "
      "letter or other special character counts as two or more.";
  // "é" takes two bytes: 116 + 1 + 114 + 2 = 233.
  const std::string city(116, 'D');
  const std::string longest = std::string(114, 'S') + "\xc3\xa9";
  creator.Command2.click();
  const std::vector<std::string> shown = creator.roster();
  creator.Combo1.setText("Rank C");

  creator.Text1.setText(city);
  // One more byte makes the full name 234 bytes: refused with one box, and no file is written.
  creator.Text2.setText(longest + "s");
  creator.Command1.click();
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{refused});
  EXPECT_TRUE(FilesUnder(folder.path()).empty());

  creator.Text2.setText(longest);
  creator.Command1.click();
  // The refusal's box stays the only one, so the 233-byte save showed none, and the file reads
  // back as the shown roster.
  EXPECT_EQ(host.boxes.size(), 1u);
  std::vector<std::string> loaded;
  EXPECT_TRUE(store::LoadTeam(host, loaded, folder.league("Rank C") / (city + " " + longest)));
  EXPECT_EQ(loaded, shown);
  // The one-string form of the check gives the same refusal for the full name plus one byte.
  EXPECT_EQ(store::TeamNameProblem(city + " " + longest + "x"), refused);
}

TEST_F(TeamCreatorTest, ShowsBesideTheStartScreenOrComesToTheFront) {
  ui::Form start(host, "Startup", {});
  // The first show places the creator beside the start screen; the second, while it is still
  // visible, only brings it to the front.
  creator.ShowBeside(start);
  EXPECT_TRUE(creator.visible());
  creator.ShowBeside(start);
  // Hidden and shown again, it stays where the player left it.
  creator.Hide();
  // Showing again after Hide makes no host call, so the two calls recorded come from the first two
  // shows.
  creator.ShowBeside(start);
  EXPECT_TRUE(creator.visible());
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"TeamCreator beside Startup", "front TeamCreator"}));
}

TEST_F(TeamCreatorTest, ATeamDrawnByAnotherScreenDuringASaveKeepsItsClicksDropped) {
  creator.Command2.click();
  creator.Combo1.setText("Rank C");
  const size_t drawn = random.bounds.size();
  // GenTeam called directly, not through the button, still runs within the save and draws 77 more
  // bounds, while the queued Generate click is dropped; the save then clears the roster.
  host.Queue([&] { creator.GenTeam(); });         // the start screen's panel, say
  host.Queue([&] { creator.Command2.click(); });  // still within the save: dropped
  creator.Command1.click();
  EXPECT_EQ(random.bounds.size(), drawn + 77);
  EXPECT_TRUE(creator.roster().empty());
}

TEST(TeamNameProblem, AcceptsOrdinaryNames) {
  // Blanks, hyphens and full stops inside a name pass; an empty result means no problem.
  for (auto [city, nickname] : {std::pair{"New York", "Raiders"},
                                {"Wilkes-Barre", "Ice Cats"},
                                {"St. Louis", "Blues"},
                                {"Montreal", "Breeze"}})
    EXPECT_EQ(store::TeamNameProblem(city, nickname), "") << city << " " << nickname;
}

}  // namespace
