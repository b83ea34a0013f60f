/*
 * Exercises Franchise::PlayGame and the helpers it relies on: the user's own fixtures open the
 * match screen, which the tests drive through actions queued on the host, while other fixtures and
 * fixtures in SimMode are played without it. Each test checks what a fixture leaves behind: the
 * result caption, the opponent label, the newest alert, the standings rows and the rewritten team
 * files. SetUp writes the leagues and a schedule, and names the user's club "F1 Team".
 */
#include "franchise_fixture.h"
#include "match/game_screen.h"

namespace test {
namespace {

class PlayGameTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
  match::Game& game = screens.game();
  void SetUp() override {
    WriteLeagues();
    screen.GenSchedule();
    // PlayGame tells the user's fixtures from the others by this caption.
    screen.TeamName.setCaption("F1 Team");
    // Gives the result caption a known value, so tests can tell whether PlayGame changed it.
    screen.LooseOrWin.setCaption("kept");
    screen.Label19.setCaption("kept");
  }
  // Runs `play` once the match screen shows the user's fixture.
  void WhenMatchShows(std::function<void()> play) {
    host.Queue([this, play] {
      // Queues itself again until PlayGame has opened the match screen in franchise mode, so
      // `play` only ever runs against the user's own fixture.
      if (!game.IsFranchise || !game.visible()) return WhenMatchShows(play);
      play();
    });
  }
  // The user plays the fixture to `home` - `visitor` and presses "Close".
  void QueueWatchedMatch(int home, int visitor) {
    WhenMatchShows([this, home, visitor] {
      // Label3 holds the home score and Label4 the visitor's, so (4, 1) books a 4 - 1 home win.
      game.Label3.setCaption(std::to_string(home));
      game.Label4.setCaption(std::to_string(visitor));
      game.HighButton2_Click();
    });
  }
  std::string Row(const std::string& rank, const std::string& name) {
    // Matching ") " plus the name keeps "York Raiders" from hitting the row "(0-0-0) New York
    // Raiders"; a club with no row gives "".
    for (const std::string& row : screen.standings(rank).items())
      if (row.ends_with(") " + name)) return row;
    return "";
  }
};

TEST_F(PlayGameTest, TheUsersWatchedFixtureAwayAndAtHome) {
  QueueWatchedMatch(4, 1);  // the user is the visitor and loses 1 - 4
  screen.PlayGame("F2 Team", "F1 Team", "F");
  EXPECT_EQ(game.GHome.caption(), "F2 Team");
  EXPECT_EQ(screen.LooseOrWin.caption(), "You lost 1 - 4");
  EXPECT_EQ(screen.Label19.caption(), "vs F2 Team");
  // Item 0 is the newest alert, told from the home side.
  EXPECT_EQ(screen.Alerts.item(0), "F2 Team beat F1 Team 4 to 1");
  EXPECT_EQ(Row("Rank F", "F2 Team"), "(1-0-0) F2 Team");
  EXPECT_EQ(Row("Rank F", "F1 Team"), "(0-1-0) F1 Team");
  EXPECT_TRUE(screen.OppTeam.caption().empty());

  QueueWatchedMatch(2, 2);
  screen.PlayGame("F1 Team", "F3 Team", "F");
  EXPECT_EQ(screen.LooseOrWin.caption(), "You tied at 2");
  EXPECT_EQ(screen.Label19.caption(), "vs F3 Team");
  EXPECT_EQ(screen.Alerts.item(0), "F1 Team tied F3 Team at 2");
  // The earlier loss stays in the record, and the 2 - 2 tie adds one to the last count, giving
  // 0-1-1.
  EXPECT_EQ(Row("Rank F", "F1 Team"), "(0-1-1) F1 Team");
  EXPECT_EQ(screen.Alerts.count(), 2);
}

TEST_F(PlayGameTest, AStrayClickOnTheGlyphBooksNothingAndTheMatchGoesOn) {
  std::string finalScore;
  WhenMatchShows([&] {
    game.HighButton1.click();
    game.XTab1.setCurrent(1);
    // At 20 ticks per two seconds, each tick is a tenth of a second.
    for (int tick = 0; tick < 20; ++tick) game.Timer1.tick();  // two seconds in
    game.Label5.click();
    EXPECT_TRUE(game.visible());
    EXPECT_TRUE(game.IsFranchise);
    // The rest of the match, played out, then "Close".
    for (ui::Timer* clock : {&game.Timer1, &game.Timer2, &game.Timer3}) {
      // A stopped clock is a period not yet started, and HighButton1 starts it; ticking then runs
      // the period until its clock stops.
      if (!clock->enabled()) game.HighButton1.click();
      while (clock->enabled()) clock->tick();
    }
    EXPECT_EQ(game.Period3.value(), match::Game::kPeriodSteps);
    finalScore = game.Label3.caption() + "-" + game.Label4.caption();
    game.HighButton2.click();
  });
  screen.PlayGame("F1 Team", "F2 Team", "F");
  // The score PlayGame books must match the final scoreboard.
  EXPECT_EQ(std::to_string(screen.Team1Score) + "-" + std::to_string(screen.Team2Score),
            finalScore);
  EXPECT_EQ(screen.LooseOrWin.caption(), match::ResultText(screen.Team1Score, screen.Team2Score));
  EXPECT_EQ(screen.Alerts.count(), 1);
}

TEST_F(PlayGameTest, SimulatedFixturesAreSilentAndOnlyTheUsersSetsTheResult) {
  screen.SimMode = true;
  screen.PlayGame("F1 Team", "F4 Team", "F");  // no scripted action: a wait would fail
  EXPECT_FALSE(game.visible());
  EXPECT_EQ(screen.LooseOrWin.caption(), match::ResultText(screen.Team1Score, screen.Team2Score));
  EXPECT_EQ(screen.Label19.caption(), "vs F4 Team");

  screen.LooseOrWin.setCaption("kept");
  screen.SimMode = false;
  // No club here is the user's, so the result caption stays "kept" while an alert is still added.
  screen.PlayGame("F3 Team", "F5 Team", "F");
  EXPECT_EQ(screen.LooseOrWin.caption(), "kept");
  EXPECT_EQ(screen.Alerts.item(0),
            franchise::AlertLine("F3 Team", "F5 Team", screen.Team1Score, screen.Team2Score));
  // Both clubs trained and were written back whole.
  EXPECT_EQ(TeamFile("Rank F", "F3 Team").size(), 11u);
  EXPECT_EQ(TeamFile("Rank F", "F5 Team").size(), 11u);
}

TEST_F(PlayGameTest, ATeamFileThatCannotBeReadIsNotWrittenOver) {
  // With F5's file gone, PlayGame must not create a new one, yet it still writes F3 back in full.
  std::filesystem::remove(folder.league("Rank F") / "F5 Team");
  screen.PlayGame("F3 Team", "F5 Team", "F");
  EXPECT_FALSE(std::filesystem::exists(folder.league("Rank F") / "F5 Team"));
  EXPECT_EQ(TeamFile("Rank F", "F3 Team").size(), 11u);
}

TEST_F(PlayGameTest, AlertLinesTellTheResultFromTheHomeSide) {
  EXPECT_EQ(franchise::AlertLine("A", "B", 10, 9), "A beat B 10 to 9");
  EXPECT_EQ(franchise::AlertLine("A", "B", 2, 3), "A lost to B 2 to 3");
  EXPECT_EQ(franchise::AlertLine("A", "B", 0, 0), "A tied B at 0");
}

TEST_F(PlayGameTest, StandingsBookOneRowPerClubByItsWholeName) {
  struct Case {
    int score1, score2;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {3, 1, {"(1-0-0) New York Raiders", "(0-1-0) York Raiders", "(0-0-0) Yorkers"}},
      {1, 3, {"(0-1-0) New York Raiders", "(1-0-0) York Raiders", "(0-0-0) Yorkers"}},
      {10, 9, {"(1-0-0) New York Raiders", "(0-1-0) York Raiders", "(0-0-0) Yorkers"}},
      {2, 2, {"(0-0-1) New York Raiders", "(0-0-1) York Raiders", "(0-0-0) Yorkers"}},
  };
  for (const Case& c : cases) {
    ui::ListBox& rows = screen.StatRankC;
    rows.setItems({"(0-0-0) New York Raiders", "(0-0-0) York Raiders", "(0-0-0) Yorkers"});
    screen.Team1Score = c.score1;
    screen.Team2Score = c.score2;
    // Team1Score is booked to the first name and Team2Score to the second, and "Yorkers" stays
    // 0-0-0 in every case.
    screen.SetStandings(rows, "New York Raiders", "York Raiders");
    EXPECT_EQ(rows.items(), c.expected) << c.score1 << "-" << c.score2;
  }
}

}  // namespace
}  // namespace test
