// A whole season from a fresh default league, every fixture silent: after
// each week the league is consistent and the user's lists match the user's
// file; the season's end leaves six teams in every league, the results on
// show and the franchise saved where the user's team now plays.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "draft/results_screen.h"
#include "franchise_fixture.h"
#include "league/player_record.h"
#include "league/standings.h"
#include "store/folders.h"
#include "store/settings_file.h"
#include "store/team_file.h"

namespace test {
namespace {

using league::Field;

// Fields start at -1, so any count sscanf could not read gives sums that fail the per-week checks.
struct Games {
  int wins = -1, losses = -1, ties = -1;
};

// Reads the "(W-L-T)" prefix, so "(3-1-0) F3 Team" gives 3, 1, 0; sscanf stops at the first
// mismatch and leaves later fields at -1.
Games GamesOf(const std::string& row) {
  Games games;
  std::sscanf(row.c_str(), "(%d-%d-%d)", &games.wins, &games.losses, &games.ties);
  return games;
}

// Keeps, in file order, the records whose Training field equals flag ("N" for lead lines, "Y" for
// training).
std::vector<std::string> WithTraining(const std::vector<std::string>& roster, const char* flag) {
  std::vector<std::string> records;
  for (const std::string& record : roster)
    if (league::GetPlayerField(record, Field::Training) == flag) records.push_back(record);
  return records;
}

class SeasonTest : public FranchiseTest {
 protected:
  franchise::Franchise& screen = screens.franchise();

  // The start screen's way to a new franchise: "Franchise", "New",
  // "Generate", "Begin".
  void SetUp() override {
    startup.HighButton2.click();
    startup.HighButton4.click();
    startup.HighButton7.click();
    startup.HighButton6.click();
    // Exactly these two boxes, in this order; they are then cleared so each week's check can
    // expect none.
    ASSERT_EQ(host.boxTexts(), (std::vector<std::string>{
                                   "Please wait as this may take some time...", "File saved!"}));
    host.boxes.clear();
    // Set only after the franchise exists, so every week the tests play runs silent.
    screen.SimMode = true;
  }

  // Every team file, by league, read as the game reads it.
  std::map<std::string, std::map<std::string, std::vector<std::string>>> Teams() {
    // Keyed by rank then file name. A file LoadTeam cannot read fails an EXPECT but is still
    // stored, so the other checks keep running.
    std::map<std::string, std::map<std::string, std::vector<std::string>>> teams;
    for (std::string_view rank : league::kRanksFToA) {
      for (const std::string& name : ui::ListFiles(folder.league(std::string(rank)))) {
        std::vector<std::string> roster;
        EXPECT_TRUE(store::LoadTeam(host, roster, folder.league(std::string(rank)) / name)) << name;
        teams[std::string(rank)][name] = roster;
      }
    }
    return teams;
  }

  // Each player's name and age, per team, in an order the lines cannot change.
  static std::map<std::string, std::vector<std::pair<std::string, int>>> Ages(
      const std::map<std::string, std::map<std::string, std::vector<std::string>>>& teams) {
    // Keyed by team name alone across all leagues, so a team that changes league is still compared
    // with itself.
    std::map<std::string, std::vector<std::pair<std::string, int>>> ages;
    for (const auto& [rank, clubs] : teams)
      for (const auto& [name, roster] : clubs) {
        for (const std::string& record : roster)
          ages[name].emplace_back(league::GetPlayerField(record, Field::Name),
                                  league::PlayerNumber(record, Field::Age));
        // Sorting by name then age makes the comparison independent of lead and training order.
        std::sort(ages[name].begin(), ages[name].end());
      }
    return ages;
  }

  void ExpectUsersListsAreItsFile(const std::vector<std::string>& file) {
    EXPECT_EQ(file.size(), 11u);
    // Both lists must equal the file's records filtered by flag, in file order.
    EXPECT_EQ(screen.MainList, WithTraining(file, "N"));
    EXPECT_EQ(screen.TrainList, WithTraining(file, "Y"));
    EXPECT_EQ(screen.MainRoster.count(), static_cast<int>(screen.MainList.size()));
    EXPECT_EQ(screen.TrainingRoster.count(), static_cast<int>(screen.TrainList.size()));
  }

  void ExpectWeekPlayed(int week) {
    SCOPED_TRACE("after week " + std::to_string(week));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(screen.NextWeek.caption(),
              week < 10 ? "Week " + std::to_string(week + 1) : std::string("Off Season"));
    // Alerts grow by 18 a week up to 26: week 1 gives 18, week 2 and later give 26.
    EXPECT_EQ(screen.Alerts.count(), std::min(18 * week, 26));
    // rfind with position 0 is a starts-with test; 0u means the caption begins with "You ".
    EXPECT_EQ(screen.LooseOrWin.caption().rfind("You ", 0), 0u) << screen.LooseOrWin.caption();
    EXPECT_EQ(screen.Label19.caption().rfind("vs ", 0), 0u) << screen.Label19.caption();
    EXPECT_TRUE(screen.HighButton1.enabled());

    const auto teams = Teams();
    ASSERT_EQ(teams.size(), 6u);
    for (const auto& [rank, clubs] : teams) {
      SCOPED_TRACE(rank);
      ASSERT_EQ(clubs.size(), 6u);
      int wins = 0, losses = 0, ties = 0;
      std::set<std::string> booked;
      for (const std::string& row : screen.standings(rank).items()) {
        Games games = GamesOf(row);
        // Each team's row must add up to the number of weeks played.
        EXPECT_EQ(games.wins + games.losses + games.ties, week) << row;
        wins += games.wins;
        losses += games.losses;
        ties += games.ties;
        booked.insert(std::string(league::StandingsName(row)));
      }
      // Across one league every win is another team's loss, and each tie is counted by both teams.
      EXPECT_EQ(wins, losses);
      EXPECT_EQ(ties % 2, 0);
      std::set<std::string> names;
      for (const auto& [name, roster] : clubs) {
        names.insert(name);
        EXPECT_EQ(roster.size(), 11u) << name;
        for (const std::string& record : roster) {
          const std::string position = league::GetPlayerField(record, Field::Position);
          const std::string training = league::GetPlayerField(record, Field::Training);
          EXPECT_TRUE(position == "GO" || position == "LD" || position == "RD" ||
                      position == "LF" || position == "CF" || position == "RF")
              << record;
          EXPECT_TRUE(training == "N" || training == "Y") << record;
        }
      }
      // The standings must name exactly the teams whose files lie in that league.
      EXPECT_EQ(booked, names);
    }
    // The user's team stays in "Rank F" for the whole season.
    ExpectUsersListsAreItsFile(teams.at("Rank F").at(screen.TeamName.caption()));
  }
};

TEST_F(SeasonTest, TenSilentWeeksThenTheSeasonEnds) {
  const std::string user = screen.TeamName.caption();
  const auto agesBefore = Ages(Teams());
  for (int week = 1; week <= 10; ++week) {
    screen.HighButton1.click();
    ExpectWeekPlayed(week);
  }
  // Every player has aged once, in the last week, and no player has changed team.
  auto agesAfter = Ages(Teams());
  for (auto& [team, players] : agesAfter)
    for (auto& [name, age] : players) --age;
  EXPECT_EQ(agesAfter, agesBefore);

  std::map<std::string, std::vector<std::string>> finalRows;
  for (std::string_view rank : league::kRanksFToA)
    finalRows[std::string(rank)] = screen.standings(rank).items();
  // The first and last final rows name each league's winner and loser.
  auto first = [&](const char* rank) {
    return std::string(league::StandingsName(finalRows[rank].front()));
  };
  auto last = [&](const char* rank) {
    return std::string(league::StandingsName(finalRows[rank].back()));
  };

  screen.HighButton1.click();  // "Off Season"

  EXPECT_TRUE(host.boxes.empty());
  EXPECT_FALSE(screen.visible());
  // The season's end turns SimMode off and shows week 1 of season "1".
  EXPECT_FALSE(screen.SimMode);
  EXPECT_EQ(screen.NextWeek.caption(), "Week 1");
  EXPECT_EQ(screen.Season.caption(), "1");

  std::set<std::string> names;
  for (std::string_view rank : league::kRanksFToA) {
    auto files = ui::ListFiles(folder.league(std::string(rank)));
    EXPECT_EQ(files.size(), 6u) << rank;
    names.insert(files.begin(), files.end());
  }
  // Thirty-six distinct names across six leagues of six: no team was lost or doubled by the moves.
  EXPECT_EQ(names.size(), 36u);
  // Up one league for each winner, down one for each loser; "Rank A"'s
  // winner and "Rank F"'s loser stay.
  const std::pair<std::string, const char*> places[] = {
      {first("Rank F"), "Rank E"}, {last("Rank F"), "Rank F"},  {first("Rank E"), "Rank D"},
      {last("Rank E"), "Rank F"},  {first("Rank D"), "Rank C"}, {last("Rank D"), "Rank E"},
      {first("Rank C"), "Rank B"}, {last("Rank C"), "Rank D"},  {first("Rank B"), "Rank A"},
      {last("Rank B"), "Rank C"},  {first("Rank A"), "Rank A"}, {last("Rank A"), "Rank B"}};
  for (const auto& [team, rank] : places)
    EXPECT_TRUE(std::filesystem::exists(folder.league(rank) / team)) << team << " in " << rank;

  draft::FResults& results = screens.results();
  EXPECT_TRUE(results.visible());
  EXPECT_TRUE(results.Command1.enabled());
  EXPECT_EQ(results.Champ.caption(), first("Rank A"));
  // Each results label is paired with the winner or loser it must show; the name is printed on
  // failure.
  const std::pair<const ui::Label*, std::string> labels[] = {
      {&results.Label5, first("Rank A")},  {&results.Label6, last("Rank A")},
      {&results.Label16, first("Rank B")}, {&results.Label15, last("Rank B")},
      {&results.Label8, first("Rank C")},  {&results.Label7, last("Rank C")},
      {&results.Label20, first("Rank D")}, {&results.Label19, last("Rank D")},
      {&results.Label12, first("Rank E")}, {&results.Label11, last("Rank E")},
      {&results.Label24, first("Rank F")}, {&results.Label23, last("Rank F")}};
  for (const auto& [label, team] : labels) EXPECT_EQ(label->caption(), team) << label->name();
  EXPECT_EQ(results.List1.items(), finalRows["Rank A"]);
  EXPECT_EQ(results.List2.items(), finalRows["Rank B"]);
  EXPECT_EQ(results.List3.items(), finalRows["Rank C"]);
  EXPECT_EQ(results.List4.items(), finalRows["Rank D"]);
  EXPECT_EQ(results.List5.items(), finalRows["Rank E"]);
  EXPECT_EQ(results.List6.items(), finalRows["Rank F"]);

  // The user's team has gone up when it won "Rank F", and the franchise is
  // saved in the league where its file now lies.
  const std::string newRank = first("Rank F") == user ? "Rank E" : "Rank F";
  // The rank shown, the saved Rank key and the file's folder must all agree.
  EXPECT_EQ(screen.MyRank.caption(), newRank);
  const store::Folders folders(folder.path());
  EXPECT_EQ(store::ReadSetting(folders, "Rank"), newRank);
  EXPECT_EQ(store::ReadSetting(folders, "Team"), user);
  // At the season's end the saved Week is "Draft", not a week number.
  EXPECT_EQ(store::ReadSetting(folders, "Week"), "Draft");
  EXPECT_EQ(store::ReadSetting(folders, "Season"), "1");
  ExpectUsersListsAreItsFile(TeamFile(newRank, user));
}

}  // namespace
}  // namespace test
