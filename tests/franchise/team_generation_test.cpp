/*
 * Tests how team ratings come from player records and how the team creator generates a team from
 * scripted draws. RateTeam reads each record's position and third field. It sums forwards into
 * offense and the goalie and defenders into defense, and lets the host process events once per
 * record. With both sides present it averages each side and sets overall to their mean, rounding
 * halves to even. GenTeam draws seven values per player, builds eleven records and rates them onto
 * the screen's labels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "franchise/team_creator.h"
#include "game_folder.h"
#include "league/basic_text.h"
#include "league/name_pools.h"
#include "league/player_record.h"
#include "league/team_ratings.h"
#include "scripted_host.h"
#include "scripted_random.h"

namespace {

// Only the position and the third field vary; the other ratings, the age 25 and "N" are fixed.
std::string Player(const std::string& position, int overall) {
  const std::string r = std::to_string(overall);
  return "A B," + position + "," + r + ",80,80,80,80,25,N";
}

std::vector<std::string> Roster(std::initializer_list<std::pair<const char*, int>> players) {
  std::vector<std::string> roster;
  for (const auto& [position, overall] : players) roster.push_back(Player(position, overall));
  return roster;
}

TEST(RateTeam, AveragesRoundHalfToEven) {
  test::ScriptedHost host;
  league::TeamRatings ratings;
  // Forwards 80..85 average 82.5, which goes to the even 82.
  league::RateTeam(host,
                   Roster({{"GO", 90},
                           {"RD", 80},
                           {"LD", 80},
                           {"RF", 80},
                           {"CF", 81},
                           {"LF", 82},
                           {"RD", 80},
                           {"LD", 80},
                           {"RF", 83},
                           {"CF", 84},
                           {"LF", 85}}),
                   ratings);
  // The goalie's 90 and four defenders at 80 average 82; overall is the mean of 82 and 82.
  EXPECT_EQ(ratings.TeamOffense, 82);
  EXPECT_EQ(ratings.TeamDefense, 82);
  EXPECT_EQ(ratings.TeamOverall, 82);
  // The host processes events once per record, eleven times here.
  EXPECT_EQ(host.doEventsCalls, 11);

  // The mean of 85 and 86 is 85.5, which goes up to the even 86; the mean of 84 and 85 is 84.5,
  // which goes down to 84.
  league::RateTeam(host, Roster({{"CF", 85}, {"GO", 86}}), ratings);
  EXPECT_EQ(ratings.TeamOverall, 86);
  league::RateTeam(host, Roster({{"CF", 84}, {"GO", 85}}), ratings);
  EXPECT_EQ(ratings.TeamOverall, 84);
}

TEST(RateTeam, WithoutBothSidesOrAtAnEmptyRowTheSumsStayAndOverallIsKept) {
  test::ScriptedHost host;
  struct Case {
    std::vector<std::string> roster;
    int offense, defense;
  };
  // With a side missing the sums stay as they are: three forwards sum to 251. An empty row stops
  // the scan, so the LD 99 after it never counts and the sums stay 70 and 80. Overall keeps its
  // earlier 77 in every case.
  const Case cases[] = {
      {{}, 0, 0},
      {Roster({{"RF", 80}, {"CF", 81}, {"LF", 90}}), 251, 0},
      {{Player("GO", 80), Player("CF", 70), "", Player("LD", 99)}, 70, 80},
      // An unknown position counts on neither side.
      {Roster({{"gO", 80}, {"CF", 70}}), 70, 0},
  };
  for (const auto& c : cases) {
    // Starting at 1, 2 and 77 shows offense and defense overwritten while overall is left alone.
    league::TeamRatings ratings{1, 2, 77};
    league::RateTeam(host, c.roster, ratings);
    EXPECT_EQ(ratings.TeamOffense, c.offense) << c.roster.size();
    EXPECT_EQ(ratings.TeamDefense, c.defense) << c.roster.size();
    EXPECT_EQ(ratings.TeamOverall, 77) << c.roster.size();
  }
}

TEST(RateTeam, SumsBeyondAnIntStayExact) {
  test::ScriptedHost host;
  league::TeamRatings ratings;
  // A hand-made roster at the million an Overall is held to: each sum passes
  // the int range after 2148 players.
  std::vector<std::string> roster(3000, Player("CF", 1000000));
  roster.insert(roster.end(), 3000, Player("GO", 999999));
  league::RateTeam(host, roster, ratings);
  EXPECT_EQ(ratings.TeamOffense, 1000000);
  EXPECT_EQ(ratings.TeamDefense, 999999);
  EXPECT_EQ(ratings.TeamOverall, 1000000);

  // Without defenders the sum itself is kept.
  roster.resize(3000);
  league::RateTeam(host, roster, ratings);
  // With no defenders the unaveraged 3,000,000,000 is stored, more than an int holds, and overall
  // keeps its previous million.
  EXPECT_EQ(ratings.TeamOffense, 3000000000);
  EXPECT_EQ(ratings.TeamOverall, 1000000);
}

TEST(RateTeam, ARatingRunMeanwhileDoesNotMixIn) {
  test::ScriptedHost host;
  league::TeamRatings shared;
  // Another screen rates its own roster while this rating lets the screens run.
  host.Queue([&] { league::RateTeam(host, Roster({{"CF", 70}, {"GO", 70}}), shared); });
  league::RateTeam(host, Roster({{"GO", 90}, {"CF", 80}}), shared);
  EXPECT_EQ(shared.TeamOffense, 80);
  EXPECT_EQ(shared.TeamDefense, 90);
  EXPECT_EQ(shared.TeamOverall, 85);
}

class GenTeamTest : public ::testing::Test {
 protected:
  test::GameFolder folder;
  test::ScriptedHost host;
  league::TeamRatings ratings;
  franchise::TeamCreator creator{host, store::Folders(folder.path()), ratings};
  // Pool sizes let the expected bounds be written as size - 1.
  const int firstNames = static_cast<int>(league::FirstNamePool().size());
  const int surnames = static_cast<int>(league::SurnamePool().size());
};

TEST_F(GenTeamTest, SevenDrawsAPlayerInTheDocumentedOrder) {
  test::ScriptedRandom random;
  // Player k: first name and surname at index k + 1, forwards' ratings 79,
  // the others' 89, Age 24.
  const char* positions[] = {"GO", "RD", "LD", "RF", "CF", "LF", "RD", "LD", "RF", "CF", "LF"};
  // For player k the script gives name indexes k + 1, four rating draws of 21 for forwards or 11
  // for the others, and a last draw of 1.
  for (int k = 0; k < 11; ++k) {
    const bool forward = std::string(positions[k]).back() == 'F';
    random.Add({k + 1, k + 1});
    random.Add(forward ? 21 : 11, 4);
    random.Add(1);
  }
  creator.GenTeam();

  std::vector<int> bounds;
  for (int k = 0; k < 11; ++k)
    bounds.insert(bounds.end(), {firstNames - 1, surnames - 1, 30, 30, 30, 30, 7});
  EXPECT_EQ(random.bounds, bounds);
  ASSERT_EQ(creator.roster().size(), 11u);
  EXPECT_EQ(creator.roster()[0], "John Johnson,GO,89,89,89,89,89,24,N");
  EXPECT_EQ(creator.roster()[3], "William Brown,RF,79,79,79,79,79,24,N");
  // Draws of 21 and 11 give 79 and 89 in all five rating fields, the last draw of 1 gives age 24,
  // and the last five players are in training ("Y").
  EXPECT_EQ(creator.roster()[10], "Daniel Thomas,LF,79,79,79,79,79,24,Y");
  for (int k = 0; k < 11; ++k) {
    EXPECT_EQ(league::GetPlayerField(creator.roster()[k], league::Field::Position), positions[k]);
    EXPECT_EQ(league::GetPlayerField(creator.roster()[k], league::Field::Training),
              k < 6 ? "N" : "Y");
  }
  // Offense averages 79 and defense 89; their mean is exactly 84.
  EXPECT_EQ(ratings.TeamOffense, 79);
  EXPECT_EQ(ratings.TeamDefense, 89);
  EXPECT_EQ(ratings.TeamOverall, 84);
  EXPECT_EQ(creator.Label5.caption(), "79");
  EXPECT_EQ(creator.Label6.caption(), "89");
  EXPECT_EQ(creator.Label7.caption(), "84");
}

TEST_F(GenTeamTest, NamesComeFromThePoolsInTitleCaseAndNeverTheFirstEntry) {
  test::ScriptedRandom random;
  // Every unscripted draw returns 1, which picks index 1 in each pool, so index 0 never appears.
  random.fallback = 1;  // the lowest draw: index 1, never the pools' first entries
  creator.GenTeam();
  // The largest bounds scripted for the first player's names pick each pool's last entry.
  random.Add(firstNames - 1);
  random.Add(surnames - 1);
  creator.GenTeam();
  EXPECT_EQ(league::GetPlayerField(creator.roster()[0], league::Field::Name),
            league::TitleCase(league::FirstNamePool().back()) + " " +
                league::TitleCase(league::SurnamePool().back()));
  for (const auto& record : creator.roster()) {
    const std::string name = league::GetPlayerField(record, league::Field::Name);
    // Each name is a title-cased first name, one blank and a surname.
    EXPECT_EQ(std::count(name.begin(), name.end(), ' '), 1) << name;
    EXPECT_EQ(name.find("James"), std::string::npos);
    EXPECT_EQ(name.find("Smith"), std::string::npos);
  }
}

}  // namespace
