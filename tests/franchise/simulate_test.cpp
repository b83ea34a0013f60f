/*
 * Tests the franchise screen's "Sim" command (Command2), which asks for a target week through the
 * host's prompt and plays every week before it. The cases cover refusals of bad captions and
 * answers that change nothing, and silent play up to the target. They also cover which controls
 * stay usable during a run, a cancel through Command5 that takes effect only after the current
 * week, the lineup check each week and playing past week 10 into the season's end. ExpectIdle is
 * the shared check that a run leaves SimMode off, Command5 hidden and the command buttons enabled.
 */
#include "draft/results_screen.h"
#include "franchise_fixture.h"
#include "league/standings.h"
#include "match/game_screen.h"

namespace test {
namespace {

// The user's team "F0 Team" in "Rank F" of six full leagues.
class SimulateTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();

  void SetUp() override {
    // The user's team gets rating 70; every league is full, so each week has fixtures to play.
    StartFranchise("F0 Team", 70);
    screen.Show();
  }

  // How many fixtures the user's team has played, from its standings row.
  int GamesPlayed() const {
    // Finds the user's row by its name suffix; -1 means no row names the team.
    for (const std::string& row : screen.StatRankF.items())
      if (row.ends_with(" F0 Team")) {
        int won = 0, lost = 0, tied = 0;
        std::sscanf(row.c_str(), "(%d-%d-%d)", &won, &lost, &tied);
        return won + lost + tied;
      }
    return -1;
  }

  // "Sim" with `answer` typed into its box.
  void Simulate(const std::string& answer) {
    // Queued before the click so the prompt the click raises finds its answer.
    host.inputs.push_back(answer);
    screen.Command2.click();
  }

  void ExpectIdle() const {
    EXPECT_FALSE(screen.SimMode);
    EXPECT_FALSE(screen.Command5.visible());
    for (const ui::Button* button : {&screen.HighButton1, &screen.HighButton2, &screen.HighButton3,
                                     &screen.Command2, &screen.Command3, &screen.Command4})
      EXPECT_TRUE(button->enabled()) << button->caption();
  }
};

TEST_F(SimulateTest, RefusalsChangeNothing) {
  struct Case {
    const char* caption;
    std::vector<std::string> answers;
    std::string box;
  };
  const std::string notANumber = "You must enter a valid number!";
  const std::string notAhead = "You must select a week greater than your current!";
  const std::string beyond = "You can't simulate beyond the currect schedule!";
  // Numbers of any size are numbers: beyond the schedule or below the week.
  const Case cases[] = {
      {"Off Season", {}, "You can't simulate the off season!"},
      {"Week 3",
       {"", "abc", "5x", "nan", "inf", "-inf", "1.2.3", "-", ".", "5 5", "4,5", "+-5", "--5",
        "0x10", "1e", "1e+", "e5", "1e5x", "1e2.5"},
       notANumber},
      {"Week 3",
       {"3", "2", "0", "-4", "3.9", "-0.5", ".5", "-.5", "+3.", "-1e9", "-1e400", "1e-400",
        "-99999999999999999999", "3e0", "30E-1", "0.0000000000000000000001e22"},
       notAhead},
      {"Week 3", {"12", "1e9"}, beyond},
      {"Week 10",
       {"12", "5000", "99999999999", "99999999999999999999", "1e9", "1E9", "1e400", "1.2e1",
        "1e+1000000000000", "2147483648"},
       beyond},
  };
  // An "Off Season" caption is refused before any prompt. From week 3, answers that are not
  // numbers are refused, as is any number of 3 or less: "3.9", "30E-1" and
  // "0.0000000000000000000001e22" all come to 3 or 1. From week 3, "12" is beyond the schedule,
  // and so is any number from 12 up when the week is 10, even 1e400 and 2147483648.
  for (const Case& c : cases) {
    // max(..., 1) runs a case with no answers once, with "" as its unused input.
    for (size_t i = 0; i < std::max<size_t>(c.answers.size(), 1); ++i) {
      const std::string answer = c.answers.empty() ? "" : c.answers[i];
      SCOPED_TRACE(std::string(c.caption) + " / \"" + answer + "\"");
      screen.NextWeek.setCaption(c.caption);
      host.boxes.clear();
      host.prompts.clear();
      host.inputs = {answer};
      screen.Command2.click();
      ASSERT_EQ(host.boxes.size(), 1u);
      EXPECT_EQ(host.boxes[0].text, c.box);
      EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
      // One prompt when an answer was supplied, none for the off-season refusal.
      EXPECT_EQ(host.prompts.size(), c.answers.empty() ? 0u : 1u);
      EXPECT_EQ(screen.NextWeek.caption(), c.caption);
      EXPECT_EQ(screen.Alerts.count(), 0);
      ExpectIdle();
    }
  }
}

TEST_F(SimulateTest, ACaptionThatIsNoWeekIsRefusedBeforeAnyQuestion) {
  // Captions that are no week from 1 to 10 are refused by a box that quotes them, and no prompt is
  // ever raised.
  for (const char* caption : {"Week 0", "Week 11", "", "week 3", "Draft"}) {
    SCOPED_TRACE(caption);
    screen.NextWeek.setCaption(caption);
    host.boxes.clear();
    screen.Command2.click();
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, ui::Icon::Critical);
    EXPECT_NE(host.boxes[0].text.find(caption), std::string::npos) << host.boxes[0].text;
    EXPECT_EQ(screen.NextWeek.caption(), caption);
  }
  EXPECT_TRUE(host.prompts.empty());
  ExpectIdle();
}

TEST_F(SimulateTest, PlaysEveryWeekBeforeTheTargetSilently) {
  struct Case {
    const char* from;
    const char* answer;
    const char* to;
    int weeks;
  };
  // "4.7" stops at Week 4 after one week. " 05 " and "0.5e1" both read as 5. Week 1 to 10 plays
  // nine weeks.
  const Case cases[] = {
      {"Week 3", "5", "Week 5", 2},    {"Week 3", "4.7", "Week 4", 1},
      {"Week 3", " 05 ", "Week 5", 2}, {"Week 3", "0.5e1", "Week 5", 2},
      {"Week 1", "10", "Week 10", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to \"" + c.answer + "\"");
    screen.GenSchedule();
    screen.Alerts.clear();
    screen.NextWeek.setCaption(c.from);
    Simulate(c.answer);
    EXPECT_EQ(screen.NextWeek.caption(), c.to);
    EXPECT_EQ(GamesPlayed(), c.weeks);
    // 18 alerts a week, capped at 26.
    EXPECT_EQ(screen.Alerts.count(), std::min(18 * c.weeks, 26));
    EXPECT_TRUE(host.boxes.empty());
    ExpectIdle();
  }
  // Silent play never shows the game screen.
  EXPECT_FALSE(screens.game().visible());
}

TEST_F(SimulateTest, OnlyCancelMinTabsAndListsActWhileItRuns) {
  // Checked whenever messages run, between two weeks as well as within one.
  int checks = 0;
  // Re-queues itself each time, so it runs at every message pump of the run, within weeks and
  // between them.
  std::function<void()> check = [&] {
    ++checks;
    EXPECT_TRUE(screen.SimMode);
    for (const ui::Control* live : std::initializer_list<const ui::Control*>{
             &screen.Command5, &screen.Command6, &screen.XTab1, &screen.XTab2, &screen.MainRoster,
             &screen.TrainingRoster})
      EXPECT_TRUE(live->reachable()) << live->name();
    for (const ui::Button* held :
         {&screen.HighButton1, &screen.HighButton2, &screen.HighButton3, &screen.Command2,
          &screen.Command3, &screen.Command4, &screen.Command1})
      EXPECT_FALSE(held->enabled()) << held->caption();
    host.Queue(check);
  };
  host.Queue(check);
  screen.NextWeek.setCaption("Week 1");
  Simulate("4");
  // Drops the check still queued, so it cannot run after the run has ended.
  host.actions.clear();
  EXPECT_EQ(screen.NextWeek.caption(), "Week 4");
  EXPECT_GT(checks, 3);
  ExpectIdle();
}

TEST_F(SimulateTest, CancelLetsTheWeekUnderWayFinishAndStartsNoOther) {
  const std::function<void()> cancel = [&] { screen.Command5.click(); };
  std::function<void()> betweenWeeks = [&] {
    // Re-queues itself until the host has counted a doEventsNow call, then cancels at that pump.
    host.doEventsNowCalls == 0 ? host.Queue(betweenWeeks) : cancel();
  };
  struct Case {
    const char* when;
    std::function<void()> queue;
  };
  const Case cases[] = {
      {"well into the week's fixtures",
       [&] {
         // Five hundred empty actions push the cancel deep into the week's pumping.
         for (int i = 0; i < 500; ++i) host.Queue([] {});
         host.Queue(cancel);
       }},
      // At the pump after a week has ended: the next week must not start.
      {"between two weeks", [&] { host.Queue(betweenWeeks); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    screen.GenSchedule();
    screen.Alerts.clear();
    host.doEventsNowCalls = 0;
    screen.NextWeek.setCaption("Week 3");
    c.queue();
    Simulate("8");
    host.actions.clear();
    // Either way the target of 8 is not reached: one week is played, 3 to 4, with 18 alerts.
    EXPECT_EQ(screen.NextWeek.caption(), "Week 4");
    EXPECT_EQ(GamesPlayed(), 1);
    EXPECT_EQ(screen.Alerts.count(), 18);
    ExpectIdle();
  }
}

TEST_F(SimulateTest, TheLineupCheckOfEachWeekStillRules) {
  // No goalie: refused at once, nothing played.
  auto roster = Roster("F0 Team", 70);
  // Dropping the first record leaves no goalie.
  roster.erase(roster.begin());
  screen.FillRosters(roster);
  screen.NextWeek.setCaption("Week 3");
  Simulate("6");
  EXPECT_EQ(host.boxTexts(), std::vector<std::string>{"You are missing a position!"});
  EXPECT_EQ(screen.NextWeek.caption(), "Week 3");
  EXPECT_EQ(screen.Alerts.count(), 0);
  ExpectIdle();

  // Two centres: asked every week; "No" plays on, "Yes" stops.
  roster = Roster("F0 Team", 70);
  // Record index 7 becomes a second CF.
  roster[7] = "Extra CF,CF,70,70,70,70,70,20,N";
  std::filesystem::remove(folder.league("Rank F") / "F0 Team");
  // The team file and the screen lists both get the two-centre roster.
  GameFolder::Write(folder.league("Rank F") / "F0 Team", [&] {
    std::string text;
    for (const std::string& record : roster) text += record + "\r\n";
    return text;
  }());
  screen.FillRosters(roster);
  host.boxes.clear();
  // Three answers give three boxes: two "No" answers play weeks 3 and 4, and "Yes" stops before a
  // third week.
  host.answers = {ui::Answer::No, ui::Answer::No, ui::Answer::Yes};
  Simulate("9");
  EXPECT_EQ(host.boxes.size(), 3u);
  EXPECT_EQ(screen.NextWeek.caption(), "Week 5");
  ExpectIdle();
}

TEST_F(SimulateTest, WeekElevenPlaysTheSeasonOutAndItsEnd) {
  screen.NextWeek.setCaption("Week 10");
  screen.Season.setCaption("1");
  // From week 10, an answer of 11 plays the last week and the season's end, which raises Season
  // from 1 to 2 and shows the results screen.
  Simulate("11");
  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
  EXPECT_EQ(screen.Season.caption(), "2");
  EXPECT_FALSE(screen.visible());
  EXPECT_TRUE(screens.results().visible());
  EXPECT_TRUE(screens.results().Command1.enabled());
  ExpectIdle();
}

}  // namespace
}  // namespace test
