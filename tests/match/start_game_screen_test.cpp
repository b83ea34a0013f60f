/*
 * Tests for the exhibition team-choice screen FStartGame. Each test runs against a temporary game
 * folder holding team files, a scripted host that records message boxes and queues actions, and a
 * FakeLinks. The tests pick a league in List3 or List4, which fills File1 or File2 with that
 * league's clubs. They then pick a club, which loads its roster into List1 or List2. Finally they
 * click HighButton1 to start the match or Label2 to close the screen, and check the boxes shown,
 * which screen is visible, and the game's captions and lineups.
 */
#include "match/start_game_screen.h"

#include <gtest/gtest.h>

#include "game_folder.h"
#include "match_fixtures.h"
#include "scripted_host.h"

namespace {

using matchtest::FakeLinks;
using matchtest::Roster;
using Lines = std::vector<std::string>;

// These are rows of List3 and List4, which list Rank F to Rank A in that order, so Rank E is row 1
// and Rank C is row 3.
constexpr int kRankE = 1;  // rows of the league lists
constexpr int kRankD = 2;
constexpr int kRankC = 3;

class ExhibitionTest : public ::testing::Test {
 protected:
  // The teams are written before Open so the first listing already holds them: two clubs under
  // Rank C, listed as Alpha Bears then Beta Cats, and one under Rank E.
  ExhibitionTest() {
    WriteTeam("Rank C", "Alpha Bears", Roster("Alpha"));
    WriteTeam("Rank C", "Beta Cats", Roster("Beta"));
    WriteTeam("Rank E", "Gamma Dogs", Roster("Gamma"));
    choice.Open();
  }

  // Each record ends in CRLF, and an empty roster writes a zero-byte file.
  void WriteTeam(const std::string& rank, const std::string& name, const Lines& roster) {
    std::string text;
    for (const std::string& record : roster) text += record + "\r\n";
    test::GameFolder::Write(folder.league(rank) / name, text);
  }

  // The league is picked first, because that pick refills the file list, and `file` indexes into
  // that new listing.
  void PickLeft(int league, int file) {
    choice.List3.pick(league);
    choice.File1.pick(file);
  }
  void PickRight(int league, int file) {
    choice.List4.pick(league);
    choice.File2.pick(file);
  }

  // Members are built in this order, so folder must come before folders, which takes its path, and
  // game must come before choice, which takes it.
  test::GameFolder folder;
  store::Folders folders{folder.path()};
  test::ScriptedHost host;
  FakeLinks links;
  match::Game game{host, links};
  match::FStartGame choice{host, folders, game, links};
};

TEST_F(ExhibitionTest, OpensWithBothFileListsOnTheEmptyTeamsFolder) {
  EXPECT_TRUE(choice.visible());
  EXPECT_EQ(choice.List3.items(),
            (Lines{"Rank F", "Rank E", "Rank D", "Rank C", "Rank B", "Rank A"}));
  EXPECT_EQ(choice.List4.items(), choice.List3.items());
  for (const ui::FileList* files : {&choice.File1, &choice.File2}) {
    EXPECT_EQ(files->folder(), folders.teams());
    EXPECT_TRUE(files->files().empty());
  }
}

TEST_F(ExhibitionTest, PickingATeamLoadsItsRosterAndASecondPickReplacesIt) {
  choice.List3.pick(kRankC);
  EXPECT_EQ(choice.File1.files(), (Lines{"Alpha Bears", "Beta Cats"}));
  EXPECT_TRUE(choice.File2.files().empty());
  choice.File1.pick(0);
  EXPECT_EQ(choice.List1, Roster("Alpha"));
  choice.File1.pick(1);
  EXPECT_EQ(choice.List1, Roster("Beta"));
  EXPECT_TRUE(choice.List2.empty());
}

TEST_F(ExhibitionTest, BeginRefusesUntilBothSidesAreChosen) {
  // A zero-byte team file: selected, yet its roster loads empty.
  WriteTeam("Rank D", "Hollow Club", {});
  struct Case {
    bool left;
    int rightLeague;  // the first file of this league on the right; -1 none
    const char* text;
  };
  const Case cases[] = {
      {false, -1, "Please select two teams!"},
      {false, kRankE, "Please select a vistor team!"},
      {true, kRankD, "Please select a home team!"},
      {true, -1, "Please select a home team!"},
  };
  // Open clears both file selections, so each case starts with neither side chosen.
  for (const auto& c : cases) {
    choice.Open();
    if (c.left) PickLeft(kRankC, 0);
    if (c.rightLeague >= 0) {
      PickRight(c.rightLeague, 0);
      ASSERT_GE(choice.File2.selected(), 0) << c.text;
    }
    // The boxes are cleared so that only the click below is counted and checked for exactly one
    // box.
    host.boxes.clear();
    choice.HighButton1.click();
    ASSERT_EQ(host.boxes.size(), 1u) << c.text;
    EXPECT_EQ(host.boxes[0].text, c.text);
    EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
    EXPECT_EQ(host.boxes[0].buttons, ui::Buttons::Ok);
    EXPECT_FALSE(game.visible());
    EXPECT_TRUE(choice.visible());
  }
}

TEST_F(ExhibitionTest, BeginPlaysTheLeftTeamAtHome) {
  // IsFranchise starts true so the test shows that starting an exhibition clears it.
  game.IsFranchise = true;
  PickLeft(kRankC, 1);
  PickRight(kRankE, 0);
  choice.HighButton1.click();
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_FALSE(game.IsFranchise);
  EXPECT_TRUE(game.visible());
  EXPECT_FALSE(choice.visible());
  EXPECT_EQ(game.GHome.caption(), "Beta Cats");
  EXPECT_EQ(game.GVisitor.caption(), "Gamma Dogs");
  EXPECT_EQ(matchtest::Records(game.engine().Line1Stats()), matchtest::Lineup("Beta"));
  EXPECT_EQ(matchtest::Records(game.engine().Line2Stats()), matchtest::Lineup("Gamma"));
}

// Each side lists the league highlighted on it, read anew, with no club
// selected; a side with none highlighted lists nothing.
TEST_F(ExhibitionTest, NextVisitListsTheHighlightedLeaguesAndKeepsTheRosters) {
  PickLeft(kRankC, 0);
  choice.Label2.click();
  choice.Open();
  EXPECT_EQ(choice.File1.folder(), folders.league("Rank C"));
  EXPECT_EQ(choice.File1.files(), (Lines{"Alpha Bears", "Beta Cats"}));
  EXPECT_EQ(choice.File2.folder(), folders.teams());
  EXPECT_TRUE(choice.File2.files().empty());

  PickLeft(kRankC, 0);
  PickRight(kRankE, 0);
  choice.HighButton1.click();
  // At this point startShown is 1, counted from the Label2 click above, and this click raises it
  // to 2.
  game.HighButton2.setVisible(true);  // as after the third period
  game.HighButton2.click();
  EXPECT_EQ(links.startShown, 2);

  // This club is added after the screen was first shown, and it appears on the next Open, sorted
  // before Gamma Dogs, which shows the league is read anew.
  WriteTeam("Rank E", "Delta Owls", Roster("Delta"));
  choice.Open();
  EXPECT_EQ(choice.List3.selected(), kRankC);
  EXPECT_EQ(choice.List4.selected(), kRankE);
  EXPECT_EQ(choice.File1.files(), (Lines{"Alpha Bears", "Beta Cats"}));
  EXPECT_EQ(choice.File2.folder(), folders.league("Rank E"));
  EXPECT_EQ(choice.File2.files(), (Lines{"Delta Owls", "Gamma Dogs"}));
  EXPECT_EQ(choice.File1.selected(), -1);
  EXPECT_EQ(choice.File2.selected(), -1);
  EXPECT_EQ(choice.List1, Roster("Alpha"));
  EXPECT_EQ(choice.List2, Roster("Gamma"));
  // A kept roster whose club is no longer shown does not count as chosen.
  choice.HighButton1.click();
  EXPECT_EQ(host.boxTexts(), Lines{"Please select two teams!"});
  EXPECT_FALSE(game.visible());
}

TEST_F(ExhibitionTest, LeagueChangeKeepsTheRosterButUnchoosesTheSide) {
  PickLeft(kRankC, 0);
  PickRight(kRankE, 0);
  // Changing the left league relists Rank E with no club selected, yet List1 keeps the Alpha
  // roster.
  choice.List3.pick(kRankE);
  EXPECT_EQ(choice.File1.files(), Lines{"Gamma Dogs"});
  EXPECT_EQ(choice.List1, Roster("Alpha"));
  choice.HighButton1.click();
  EXPECT_EQ(host.boxTexts(), Lines{"Please select a vistor team!"});

  choice.File1.pick(0);  // the same club on both sides plays itself
  choice.HighButton1.click();
  EXPECT_EQ(game.GHome.caption(), "Gamma Dogs");
  EXPECT_EQ(game.GVisitor.caption(), "Gamma Dogs");
}

TEST_F(ExhibitionTest, ClicksWhileARosterLoadsWaitOrAreDropped) {
  PickRight(kRankE, 0);
  choice.List3.pick(kRankC);
  // Another club picked on the same side while the first loads: loaded
  // once the first is in, never mixed with it. "Begin" meanwhile is dropped.
  host.Queue([&] { choice.File1.pick(1); });
  host.Queue([&] { choice.HighButton1.click(); });
  choice.File1.pick(0);
  EXPECT_TRUE(host.actions.empty());
  EXPECT_EQ(choice.File1.selectedName(), "Beta Cats");
  EXPECT_EQ(choice.List1, Roster("Beta"));
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_FALSE(game.visible());
}

TEST_F(ExhibitionTest, CloseGlyphReturnsToTheStartScreenClearingNothing) {
  PickLeft(kRankC, 0);
  // Label2 is the close glyph, and clicking it hides the screen and shows the start screen once.
  choice.Label2.click();
  EXPECT_FALSE(choice.visible());
  EXPECT_EQ(links.startShown, 1);
  EXPECT_EQ(choice.File1.selectedName(), "Alpha Bears");
  EXPECT_EQ(choice.List1, Roster("Alpha"));
}

}  // namespace
