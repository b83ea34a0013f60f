/*
 * Tests the team panel on the start screen through the franchise fixture. Each test starts from a
 * league as New leaves it, with the panel shown. Generate (HighButton7) fills the shared team
 * creator's roster and lists it on the panel, six main players and five in training, with three
 * ratings. The Label12 hotspot asks for an overall and generates until that figure comes up. Begin
 * (HighButton6) checks the city and nickname, writes the shown team into "Rank F" and opens the
 * franchise screen after a first save. Clicks queued through the host while Begin or Generate runs
 * start nothing.
 */
#include <filesystem>

#include "franchise/team_creator.h"
#include "franchise_fixture.h"
#include "league/basic_text.h"
#include "league/name_pools.h"
#include "scripted_random.h"

namespace test {
namespace {

class TeamPanelTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();

  // A league as "New" leaves it: five computer teams in "Rank F".
  void SetUp() override {
    WriteLeagues();
    // Removing one team leaves five in "Rank F", so Begin adds the player's team as the sixth.
    std::filesystem::remove(folder.league("Rank F") / "F5 Team");
    startup.Show();
    startup.Frame1.setVisible(true);
  }
  // The draws of one generated team whose every rating is 100 - `draw`.
  static void ScriptTeam(ScriptedRandom& random, int draw) {
    // Each of the 11 players takes seven values: name indexes 1 and 1, four rating draws of `draw`
    // and a last draw of 1.
    for (int player = 0; player < 11; ++player) random.Add({1, 1, draw, draw, draw, draw, 1});
  }
};

TEST_F(TeamPanelTest, GenerateShowsTheLastTeamReversed) {
  ScriptedRandom random;
  ScriptTeam(random, 10);
  ScriptTeam(random, 20);
  // Two teams are scripted, and the second click shows the second, drawn at 20, so every figure
  // reads 80. The goalie lists last in List1 and a right defender last in List2, the reverse of
  // the drawing order.
  startup.HighButton7.click();
  startup.HighButton7.click();
  EXPECT_EQ(startup.List1.count(), 6);
  EXPECT_EQ(startup.List2.count(), 5);
  EXPECT_EQ(startup.Label8.caption(), "80");
  EXPECT_EQ(startup.Label9.caption(), "80");
  EXPECT_EQ(startup.Label10.caption(), "80");
  // A row reads "position - name overall/age"; the goalie is drawn first, with name indexes 1 and
  // 1.
  EXPECT_EQ(startup.List1.items().back(), "GO - " + league::TitleCase(league::FirstNamePool()[1]) +
                                              " " + league::TitleCase(league::SurnamePool()[1]) +
                                              " 80/24");
  EXPECT_EQ(startup.List1.items().front().substr(0, 5), "LF - ");
  EXPECT_EQ(startup.List2.items().back().substr(0, 5), "RD - ");
}

TEST_F(TeamPanelTest, HotspotGeneratesUntilTheAnswerComesUpAgain) {
  ScriptedRandom random;
  ScriptTeam(random, 10);
  startup.HighButton7.click();  // Overall 90 on show
  // The hotspot draws a team at 80, then one at 90, which matches the answer and stops, leaving no
  // scripted draw.
  ScriptTeam(random, 20);
  ScriptTeam(random, 10);
  host.inputs.push_back("90");
  startup.Label12.click();
  EXPECT_EQ(host.prompts, std::vector<std::string>{"Desired overall?"});
  EXPECT_EQ(random.left(), 0u);
  EXPECT_EQ(startup.Label8.caption(), "90");
  // Generate is enabled again once the hotspot finishes.
  EXPECT_TRUE(startup.HighButton7.enabled());
}

TEST_F(TeamPanelTest, HotspotEndsAtOnceOnAnAnswerThatCanNeverComeUp) {
  ScriptedRandom random;
  // Six answers, each refused with one Critical box before any draw: letters, a leading zero, 100,
  // 69, a leading blank and a single digit.
  for (const char* answer : {"abc", "084", "100", "69", " 85", "8"}) {
    host.inputs.push_back(answer);
    startup.Label12.click();
  }
  EXPECT_EQ(host.boxes.size(), 6u);
  for (const auto& box : host.boxes) EXPECT_EQ(box.icon, ui::Icon::Critical);
  // A cancelled box (an empty answer) just ends.
  host.inputs.push_back("");
  startup.Label12.click();
  EXPECT_EQ(host.boxes.size(), 6u);
  // None of the seven answers drew a number.
  EXPECT_TRUE(random.bounds.empty());
}

TEST_F(TeamPanelTest, BeginStartsTheFranchiseInItsFirstState) {
  startup.HighButton7.click();
  startup.Label12.click();  // no answer: refused, nothing changes
  // Clearing the boxes leaves only Begin's "File saved!" to check.
  host.boxes.clear();
  startup.HighButton6.click();

  // The file is named from the panel's default city and nickname and holds the roster the team
  // creator generated.
  auto file = TeamFile("Rank F", "Montreal Breeze");
  EXPECT_EQ(file, screens.teamCreator().roster());
  EXPECT_TRUE(screen.visible());
  EXPECT_FALSE(startup.visible());
  EXPECT_FALSE(startup.Frame1.visible());
  EXPECT_EQ(screen.TeamName.caption(), "Montreal Breeze");
  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
  EXPECT_EQ(screen.MyRank.caption(), "Rank F");
  EXPECT_EQ(screen.Season.caption(), "0");
  EXPECT_EQ(screen.MainRoster.count(), 6);
  EXPECT_EQ(screen.TrainingRoster.count(), 5);
  // The panel's three figures reappear on the franchise screen under other labels: Label8 as
  // Label9, Label10 as Label12, and Label9 as Label15.
  EXPECT_EQ(screen.Label9.caption(), startup.Label8.caption());
  EXPECT_EQ(screen.Label12.caption(), startup.Label10.caption());
  EXPECT_EQ(screen.Label15.caption(), startup.Label9.caption());
  // "Montreal Breeze" lists sixth in "Rank F"; week 1 pairs it with position 4.
  EXPECT_EQ(screen.RankF.back(), "Montreal Breeze");
  EXPECT_EQ(screen.OppTeam.caption(), "F4 Team");
  EXPECT_EQ(screen.OppOverall.caption(), "74");
  EXPECT_EQ(screen.StatRankA.item(0), "(0-0-0) A0 Team");
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"File saved!"});
  EXPECT_TRUE(screen.HighButton1.enabled());
}

TEST_F(TeamPanelTest, ASecondBeginLeavesNoRowOfTheEarlierTeam) {
  startup.HighButton7.click();
  startup.HighButton6.click();
  screen.Alerts.add("an old result");
  screen.HighButton2.click();

  // Back on the start screen, New finds six files and asks before rebuilding; the queued Yes
  // agrees.
  startup.HighButton2.click();
  host.answers.push_back(ui::Answer::Yes);
  startup.HighButton4.click();  // six files in "Rank F": rebuild
  startup.Text1.setText("Quebec City");
  startup.Text2.setText("Comets");
  startup.HighButton7.click();
  startup.HighButton6.click();

  EXPECT_EQ(screen.TeamName.caption(), "Quebec City Comets");
  EXPECT_EQ(screen.MainRoster.count(), 6);
  EXPECT_EQ(screen.TrainingRoster.count(), 5);
  // MainList holds only the new team's first six records, alerts from the earlier franchise are
  // gone, and each Begin showed one "File saved!".
  EXPECT_EQ(screen.MainList, std::vector<std::string>(screens.teamCreator().roster().begin(),
                                                      screens.teamCreator().roster().begin() + 6));
  EXPECT_EQ(screen.Alerts.count(), 0);
  EXPECT_EQ(FileSavedBoxes(), 2);
}

TEST_F(TeamPanelTest, UnusableNamesAreRefusedAndNothingIsWritten) {
  startup.HighButton7.click();
  struct Case {
    const char* city;
    const char* name;
    const char* box;
  };
  // The name rules match the team creator's, and a name already held in another league ("C0 Team"
  // in "Rank C") is refused too.
  const Case cases[] = {
      {"", "Breeze", "Please enter the team's city."},
      {"Montreal", "", "Please enter the team's name."},
      {"Mont/real", "Breeze", "A team name cannot contain / or \\."},
      {"Mont\\real", "B", "A team name cannot contain / or \\."},
      {"..", "Breeze", "A team name cannot contain \"..\"."},
      {"Mont,real", "B", "A team name cannot contain a comma."},
      {".Hidden", "Team", "A team name cannot begin with a dot."},
      {" Montreal", "Breeze", "A team name cannot begin or end with a blank."},
      {"C0", "Team",
       "There is already a team called \"C0 Team\" in \"Rank C\". Please choose another city "
       "or name."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.city) + "|" + c.name);
    host.boxes.clear();
    startup.Text1.setText(c.city);
    startup.Text2.setText(c.name);
    startup.HighButton6.click();
    EXPECT_EQ(host.boxTexts(), std::vector<std::string>{c.box});
    if (!host.boxes.empty()) {
      EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
    }
    EXPECT_FALSE(screen.visible());
    EXPECT_TRUE(startup.Frame1.visible());
  }
  // Nothing was added to "Rank F" and no settings file was written.
  EXPECT_EQ(ui::ListFiles(folder.league("Rank F")).size(), 5u);
  EXPECT_EQ(ui::ListFiles(folder.settings()).size(), 0u);
}

TEST_F(TeamPanelTest, ABlankAtEitherEndOfEitherBoxIsRefusedAlike) {
  startup.HighButton7.click();
  const std::pair<const char*, const char*> names[] = {{" Montreal", "Breeze"},
                                                       {"Montreal ", "Breeze"},
                                                       {"Montreal", " Breeze"},
                                                       {"Montreal", "Breeze "}};
  for (auto [city, name] : names) {
    SCOPED_TRACE(std::string(city) + "|" + name);
    host.boxes.clear();
    startup.Text1.setText(city);
    startup.Text2.setText(name);
    startup.HighButton6.click();
    EXPECT_EQ(host.boxTexts(),
              std::vector<std::string>{"A team name cannot begin or end with a blank."});
  }
  EXPECT_FALSE(screen.visible());
  EXPECT_EQ(ui::ListFiles(folder.league("Rank F")).size(), 5u);
}

TEST_F(TeamPanelTest, BeginWantsTheTeamOnShowToBeGenerated) {
  startup.HighButton6.click();
  ASSERT_EQ(host.boxes.size(), 1u);
  // The box points the player to Generate, and nothing is written.
  EXPECT_NE(host.boxes[0].text.find("Generate"), std::string::npos);
  EXPECT_EQ(ui::ListFiles(folder.league("Rank F")).size(), 5u);
}

TEST_F(TeamPanelTest, CloseGlyphHidesThePanelAndKeepsItsContents) {
  startup.HighButton7.click();
  auto preview = startup.List1.items();
  // The close glyph hides the panel. New, made visible by hand, finds five files and reopens it
  // without a build, with the same preview rows.
  startup.Label3.click();
  EXPECT_FALSE(startup.Frame1.visible());
  startup.HighButton4.setVisible(true);
  startup.HighButton4.click();  // five files in "Rank F": no build
  EXPECT_TRUE(startup.Frame1.visible());
  EXPECT_EQ(startup.List1.items(), preview);
}

TEST_F(TeamPanelTest, GenerateOnThePanelDuringTheTeamCreatorsGenerateMixesNoTeams) {
  screens.teamCreator().Show();
  // The panel's Generate is queued to run inside the creator's Generate; neither team takes the
  // other's players: eleven in the creator, six and five on the panel.
  host.Queue([&] { startup.HighButton7.click(); });
  screens.teamCreator().Command2.click();
  EXPECT_EQ(screens.teamCreator().roster().size(), 11u);
  EXPECT_EQ(startup.List1.count(), 6);
  EXPECT_EQ(startup.List2.count(), 5);
}

TEST_F(TeamPanelTest, ClicksDuringBeginOrGenerateStartNothingNew) {
  startup.HighButton7.click();
  // All four run during Begin's save and start nothing new, so one box appears and the franchise
  // screen shows the figures of the team saved.
  host.Queue([&] {
    startup.HighButton6.click();  // a second "Begin"
    startup.HighButton7.click();  // a new team while the first is saved
    startup.HighButton5.setVisible(true);
    startup.HighButton5.click();  // a "Load"
  });
  startup.HighButton6.click();
  EXPECT_EQ(FileSavedBoxes(), 1);
  EXPECT_EQ(host.boxes.size(), 1u);
  // The figures shown are those of the team saved.
  EXPECT_EQ(TeamFile("Rank F", "Montreal Breeze"), screens.teamCreator().roster());
  EXPECT_EQ(screen.Label9.caption(), startup.Label8.caption());

  // A Generate queued inside Generate is dropped, and the panel still lists one team of six and
  // five.
  host.Queue([&] { startup.HighButton7.click(); });
  startup.HighButton7.click();
  EXPECT_EQ(startup.List1.count(), 6);
  EXPECT_EQ(startup.List2.count(), 5);
}

}  // namespace
}  // namespace test
