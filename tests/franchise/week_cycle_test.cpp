/*
 * Drives the franchise screen's week button, HighButton1_Click, in sim mode over a franchise
 * started for "F0 Team". The tests cover the eighteen fixtures and their newest-first results
 * list, the ageing in week 10, and the lineup check that runs before a week. They also cover the
 * trimming of old results, clicks dropped while a step runs, and a week that reaches the disk only
 * whole. Lead builds lead-line records for the lineup cases; TeamFile, HiddenFiles and the host's
 * queue and boxes supply what each test checks.
 */
#include "franchise_fixture.h"
#include "league/player_record.h"
#include "league_checks.h"
#include "store/settings_file.h"

namespace test {
namespace {

class WeekCycleTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
  void SetUp() override {
    StartFranchise("F0 Team", 70);
    screen.SimMode = true;
  }
  // Builds one lead-line record per position: flag N, age 25, every rating 80, named "P " plus the
  // position.
  std::vector<std::string> Lead(std::vector<std::string> positions) {
    std::vector<std::string> roster;
    for (const std::string& position : positions)
      roster.push_back("P " + position + "," + position + ",80,80,80,80,80,25,N");
    return roster;
  }
};

TEST_F(WeekCycleTest, AWeekPlaysItsEighteenFixturesInOrderAndMovesOn) {
  screen.NextWeek.setCaption("Week 3");
  screen.HighButton1_Click();
  EXPECT_EQ(screen.NextWeek.caption(), "Week 4");
  // Six leagues play three fixtures each, which gives 18 alert lines.
  ASSERT_EQ(screen.Alerts.count(), 18);
  // Newest first: the last fixture played ("Rank A" 1 v 5) is on top, the
  // first ("Rank F" 0 v 4) at the bottom.
  const std::vector<std::pair<std::string, std::string>> order = {
      {"0", "4"}, {"2", "3"}, {"1", "5"}};
  for (int league = 0; league < 6; ++league) {
    const char letter = "FEDCBA"[league];
    for (int k = 0; k < 3; ++k) {
      // The index counts back from the newest. League 0 ("F"), k 0 is the first fixture played and
      // sits at 17 - 0 = 17, the bottom. League 5 ("A"), k 2 is the eighteenth and sits at 17 - 17
      // = 0.
      const std::string& line = screen.Alerts.item(17 - (league * 3 + k));
      EXPECT_TRUE(line.starts_with(letter + order[k].first + " Team ")) << line;
      EXPECT_NE(line.find(letter + order[k].second + " Team"), std::string::npos) << line;
    }
  }
  // After one game each, the first ") " of every standings row falls at index 6, as in "(1-0-0) ".
  for (std::string_view rank : league::kRanksFToA)
    for (const std::string& row : screen.standings(rank).items())
      EXPECT_EQ(row.find(") "), 6u) << row;  // one game each: "(1-0-0)" and the like
  // Once the week ends, the button is live again, the timer is stopped, the label is hidden and
  // the lead line still holds six players.
  EXPECT_TRUE(screen.HighButton1.enabled());
  EXPECT_FALSE(screen.Timer1.enabled());
  EXPECT_FALSE(screen.Label18.visible());
  EXPECT_EQ(screen.MainList.size(), 6u);
}

TEST_F(WeekCycleTest, WeekTenAgesEveryPlayerOnceAndLeadsToTheOffSeason) {
  screen.NextWeek.setCaption("Week 10");
  screen.HighButton1_Click();
  EXPECT_EQ(screen.NextWeek.caption(), "Off Season");
  // Across all 36 team files, every record reads age 21, so week 10 ages each player exactly once.
  for (char letter = 'A'; letter <= 'F'; ++letter)
    for (int i = 0; i < 6; ++i)
      for (const std::string& record : TeamFile(
               std::string("Rank ") + letter, std::string(1, letter) + std::to_string(i) + " Team"))
        EXPECT_EQ(league::PlayerNumber(record, league::Field::Age), 21) << record;
}

TEST_F(WeekCycleTest, TheLineupCheckRefusesOrAsksFirst) {
  struct Case {
    const char* what;
    std::vector<std::string> lead;
    std::vector<ui::Answer> answers;
    const char* box;
    bool plays;
  };
  const std::string tooMany =
      "You have too many players on your lineup.\nWould you like to move one to training?";
  // Missing positions are checked before doubled ones, so a lineup that lacks LD but doubles CF
  // gets the missing box. A doubled position asks instead: Yes plays nothing, and No plays the
  // week anyway.
  const Case cases[] = {
      {"no goalie", Lead({"LD", "RD", "RF", "CF", "LF"}), {}, "You are missing a position!", false},
      {"empty lead line", {}, {}, "You are missing a position!", false},
      {"a missing one before a doubled one",
       Lead({"GO", "RD", "RF", "CF", "CF", "LF"}),
       {},
       "You are missing a position!",
       false},
      {"doubled, Yes",
       Lead({"GO", "LD", "RD", "RF", "CF", "CF", "LF"}),
       {ui::Answer::Yes},
       tooMany.c_str(),
       false},
      {"doubled, No",
       Lead({"GO", "LD", "RD", "RF", "CF", "CF", "LF"}),
       {ui::Answer::No},
       tooMany.c_str(),
       true},
  };
  // The question stands over the screen as it is: no week runs behind it.
  std::vector<bool> greyBehindTheBox;
  // At each box, records for each of the six buttons whether it is disabled; all six must still be
  // enabled while the box stands.
  host.onBox = [&](const std::string&) {
    for (ui::Button* button : {&screen.HighButton1, &screen.HighButton2, &screen.HighButton3,
                               &screen.Command2, &screen.Command3, &screen.Command4})
      greyBehindTheBox.push_back(!button->enabled());
  };
  for (const Case& c : cases) {
    screen.NextWeek.setCaption("Week 1");
    screen.MainList = c.lead;
    // Command5 is shown before the click and stays visible only when the week plays.
    screen.Command5.setVisible(true);
    host.boxes.clear();
    greyBehindTheBox.clear();
    host.answers.assign(c.answers.begin(), c.answers.end());
    screen.HighButton1_Click();
    ASSERT_FALSE(host.boxes.empty()) << c.what;
    EXPECT_EQ(greyBehindTheBox, std::vector<bool>(6, false)) << c.what;
    EXPECT_EQ(host.boxes[0].text, c.box) << c.what;
    EXPECT_EQ(screen.NextWeek.caption(), c.plays ? "Week 2" : "Week 1") << c.what;
    EXPECT_EQ(screen.Command5.visible(), c.plays) << c.what;
    EXPECT_TRUE(screen.HighButton1.enabled()) << c.what;
  }
}

TEST_F(WeekCycleTest, TheResultsKeepTheTwentySixNewest) {
  for (int lines : {18, 26, 27}) {
    std::vector<std::string> alerts;
    for (int i = 0; i < lines; ++i) alerts.push_back("line " + std::to_string(i));
    screen.Alerts.setItems(alerts);
    screen.NextWeek.setCaption("Draft");  // nothing is played
    screen.HighButton1_Click();
    EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
    EXPECT_EQ(screen.Alerts.count(), std::min(lines, 26)) << lines;
    EXPECT_EQ(screen.Alerts.item(0), "line 0");
  }
}

TEST_F(WeekCycleTest, AClickWhileAStepRunsIsDropped) {
  int nested = 0;
  // Fifty queued callbacks each click the week button and call its handler while the first step
  // runs. The week still advances once, with a single set of 18 alerts and no saved box.
  for (int i = 0; i < 50; ++i)
    host.Queue([&] {
      ++nested;
      screen.HighButton1.click();
      screen.HighButton1_Click();
      screen.HighButton3.click();
    });
  screen.NextWeek.setCaption("Week 1");
  screen.HighButton1_Click();
  EXPECT_GT(nested, 0);
  EXPECT_EQ(screen.NextWeek.caption(), "Week 2");
  EXPECT_EQ(screen.Alerts.count(), 18);
  EXPECT_EQ(FileSavedBoxes(), 0);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A week reaches the disk whole: a program ended in its midst comes back to
// its start with every roster as it was; one ended after it, to the next week.
TEST_F(WeekCycleTest, AProgramEndedInTheMidstOfAWeekComesBackToItsStart) {
  screen.NextWeek.setCaption("Week 10");  // the week that ages everybody
  screen.SaveGame();
  // A snapshot of every file before the week, to compare with after the restart.
  const auto before = folder.Contents();
  // Ended at the ninth fixture's match, half the rosters trained and aged.
  int matches = 0;
  // Re-queues itself on each host turn until eight alerts stand, then throws ProgramEnded; the
  // matches count lets it throw only once.
  std::function<void()> endAtTheNinth = [&] {
    if (screen.Alerts.count() == 8 && ++matches == 1) throw ProgramEnded{};
    host.Queue(endAtTheNinth);
  };
  host.Queue(endAtTheNinth);
  EXPECT_THROW(screen.HighButton1_Click(), ProgramEnded);

  ScriptedHost again;
  game::Screens reopened(again, store::Folders(folder.path()));
  // A new host and Screens over the same folder stand for the restarted program. HighButton5_Click
  // loads, and that must leave the folder exactly as before the week.
  reopened.startup().HighButton5_Click();
  EXPECT_EQ(folder.Contents(), before);
  EXPECT_EQ(reopened.franchise().NextWeek.caption(), "Week 10");

  // Played whole, the week stands on disk with the next week's position.
  reopened.franchise().SimMode = true;
  reopened.franchise().HighButton1_Click();
  // The saved Week setting reads "Off Season" only once the whole week is written, and no hidden
  // staged file remains.
  EXPECT_EQ(store::ReadSetting(store::Folders(folder.path()), "Week"), "Off Season");
  EXPECT_EQ(HiddenFiles(folder.path()), std::vector<std::string>{});
  for (const std::string& record : TeamFile("Rank F", "F1 Team"))
    EXPECT_EQ(league::GetPlayerField(record, league::Field::Age), "21");  // aged once
  EXPECT_EQ(StandingsProblems(reopened.franchise(), folder.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace test
