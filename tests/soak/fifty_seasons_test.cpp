// Fifty seasons with drafts from a fresh league, every week silent and the
// user's draft turns answered: the leagues stay whole after every week and
// every draft, and no rating or age runs away over the years.
#include <algorithm>
#include <iostream>

#include "franchise_fixture.h"
#include "league/player_record.h"
#include "league_checks.h"
#include "season_player.h"
#include "store/team_file.h"

namespace test {
namespace {

using league::Field;

class FiftySeasonsTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();
  SeasonPlayer player{screens, host};

  void SetUp() override {
    host.clockStep = 0.25;  // the draft's pauses pass on the virtual clock
    player.StartNew();
    ASSERT_TRUE(screen.visible());
    host.boxes.clear();
  }

  void ExpectWhole(const std::string& when, bool standings = true) {
    SCOPED_TRACE(when);
    std::vector<std::string> problems = LeagueProblems(folder.path());
    if (standings) {
      std::vector<std::string> more = StandingsProblems(screen, folder.path());
      problems.insert(problems.end(), more.begin(), more.end());
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
    // The draft's questions and a retirement's word are the user's turn;
    // anything else must be news.
    for (const ShownBox& box : host.boxes)
      EXPECT_TRUE(box.icon == ui::Icon::Question || box.text == "File saved!" ||
                  box.text == "Congrats! You are the best in all the leagues!" ||
                  box.text.find(" has retired. Pick a new ") != std::string::npos)
          << box.text;
    host.boxes.clear();
  }

  // Every player's figure `field`, over all the leagues.
  std::vector<int> All(Field field) {
    std::vector<int> values;
    for (std::string_view rank : league::kRanksFToA)
      for (const std::string& name : ui::ListFiles(folder.league(std::string(rank)))) {
        std::vector<std::string> roster;
        store::LoadTeam(host, roster, folder.league(std::string(rank)) / name);
        for (const std::string& record : roster)
          values.push_back(league::PlayerNumber(record, field));
      }
    std::sort(values.begin(), values.end());
    return values;
  }
};

TEST_F(FiftySeasonsTest, TheLeaguesStayWholeAndNothingRunsAway) {
  for (int season = 1; season <= 50; ++season) {
    const std::string when = "season " + std::to_string(season);
    for (int week = 1; week <= 10; ++week) {
      ASSERT_TRUE(player.Step()) << when << ", week " << week << ": "
                                 << ::testing::PrintToString(host.boxTexts());
      ExpectWhole(when + ", week " + std::to_string(week));
    }
    ASSERT_TRUE(player.Step()) << when << ": the season did not end";
    ExpectWhole(when + ", its end", false);
    player.Draft();
    ExpectWhole(when + ", the draft", false);
    player.NewSeason();
    ASSERT_EQ(screen.NextWeek.caption(), "Week 1");
    ExpectWhole(when + ", the new season");
    if (HasFatalFailure() || HasNonfatalFailure()) return;
  }
  EXPECT_EQ(screen.Season.caption(), "50");

  const std::vector<int> overall = All(Field::Overall);
  const std::vector<int> age = All(Field::Age);
  ASSERT_EQ(overall.size(), 36u * 11);
  auto spread = [](const std::vector<int>& v) {
    return std::to_string(v.front()) + " / " + std::to_string(v[v.size() / 2]) + " / " +
           std::to_string(v.back());
  };
  std::cout << "After 50 seasons, min / median / max: Overall " << spread(overall) << ", Age "
            << spread(age) << "\n";
  EXPECT_LE(overall.back(), 99);
  EXPECT_GE(overall.front(), 0);
  // Players over 35 retire by eight in ten at every draft.
  EXPECT_LE(age.back(), 50);
  EXPECT_GE(age.front(), 18);
}

}  // namespace
}  // namespace test
