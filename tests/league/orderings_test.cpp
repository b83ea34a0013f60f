/*
 * Checks the league's row helpers: AddResult and IsStandingsRow read and update standings rows of
 * the form "(wins-losses-ties) name", OwnRows rebuilds one row per listed team from rows read
 * back, SortStandings and SortByOverall order rows, and SetLines picks which player of each
 * position pair plays. Player builds comma-separated records with every rating equal to one
 * number. Fields pulls one field from each record, so whole rosters can be compared as lists of
 * names or flags. The SetLines tests run against a ScriptedHost, which counts the event-pumping
 * calls made while lines are set.
 */
#include <gtest/gtest.h>

#include "league/lines.h"
#include "league/player_record.h"
#include "league/standings.h"
#include "scripted_host.h"

namespace {

// A record whose four ratings all equal `overall`, so the Overall rule keeps it.
std::string Player(const std::string& name, const std::string& position, int overall,
                   const std::string& training = "N") {
  // The same number fills Overall and all four ratings and age is fixed at 25, giving the layout
  // name, position, Overall, four ratings, age, training flag.
  const std::string r = std::to_string(overall);
  return name + "," + position + "," + r + "," + r + "," + r + "," + r + "," + r + ",25," +
         training;
}

// Projects each record onto one field in row order, so a roster's order or flags fit one
// expectation.
std::vector<std::string> Fields(const std::vector<std::string>& rows, league::Field field) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(league::GetPlayerField(row, field));
  return out;
}

TEST(AddResult, AddsOneResultToTheRow) {
  struct Case {
    const char* row;
    const char* result;
    const char* expected;
  };
  // Lower-case "win" gives an empty string, so result words are matched exactly. The last case's
  // name holds ')' and '-' itself, yet only the leading bracket changes: 9 wins plus one gives
  // (10-10-11).
  const Case cases[] = {
      {"(3-1-2) New York Raiders", "Win", "(4-1-2) New York Raiders"},
      {"(3-1-2) New York Raiders", "Tie", "(3-1-3) New York Raiders"},
      {"(3-1-2) New York Raiders", "win", ""},
      {"(0-0-0) Wilkes-Barre Ice Cats", "Lose", "(0-1-0) Wilkes-Barre Ice Cats"},
      {"(9-10-11) A) B-C", "Win", "(10-10-11) A) B-C"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(league::AddResult(c.row, c.result), c.expected) << c.row << " " << c.result;
}

TEST(OwnRows, EachTeamKeepsItsFirstWholeRowAndOnlyTheMissingStartAfresh) {
  const std::vector<std::string> teams = {"A", "B", "C"};
  struct Case {
    const char* what;
    std::vector<std::string> read;
    std::vector<std::string> expected;
    bool repaired;
  };
  // A row is dropped when it is not a standings row, names a team outside the list, or repeats a
  // team already kept. A malformed row of a listed team is dropped too, and that team restarts at
  // (0-0-0) after the kept rows. An empty read appends every team in list order, and any dropped
  // or added row sets repaired.
  const Case cases[] = {
      {"whole",
       {"(2-0-0) C", "(1-1-0) A", "(0-2-0) B"},
       {"(2-0-0) C", "(1-1-0) A", "(0-2-0) B"},
       false},
      {"a garbage row",
       {"(2-0-0) C", "garbage", "(1-1-0) A", "(0-2-0) B"},
       {"(2-0-0) C", "(1-1-0) A", "(0-2-0) B"},
       true},
      {"a row of another team",
       {"(9-0-0) Ghost Town Phantoms", "(2-0-0) C", "(1-1-0) A", "(0-2-0) B"},
       {"(2-0-0) C", "(1-1-0) A", "(0-2-0) B"},
       true},
      {"a team twice: the first row counts",
       {"(2-0-0) C", "(1-1-0) A", "(5-0-0) A", "(0-2-0) B"},
       {"(2-0-0) C", "(1-1-0) A", "(0-2-0) B"},
       true},
      {"a malformed row of a team",
       {"(2-0-0) C", "(1-x-0) A", "(0-2-0) B"},
       {"(2-0-0) C", "(0-2-0) B", "(0-0-0) A"},
       true},
      {"nothing read", {}, {"(0-0-0) A", "(0-0-0) B", "(0-0-0) C"}, true},
  };
  for (const Case& c : cases) {
    // Starts the flag opposite to the expected value, so the check proves OwnRows wrote it rather
    // than leaving it as it was.
    bool repaired = !c.repaired;
    EXPECT_EQ(league::OwnRows(c.read, teams, repaired), c.expected) << c.what;
    EXPECT_EQ(repaired, c.repaired) << c.what;
  }
}

TEST(IsStandingsRow, OnlyTheFormTheGameWrites) {
  for (const char* row : {"(0-0-0) A", "(10-2-13) New York Raiders", "(1-1-1) A) B-C"})
    EXPECT_TRUE(league::IsStandingsRow(row)) << row;
  // Rejected: no name or no space before it, no brackets, a sign, two or four numbers, an
  // exponent, and a count as large as 1234567890.
  for (const char* row : {"", "(0-0-0)", "(0-0-0) ", "(0-0-0)A", "0-0-0 A", "(-1-0-0) A", "(1-0) A",
                          "(1-0-0-0) A", "(1e2-0-0) A", "(1234567890-0-0) A"})
    EXPECT_FALSE(league::IsStandingsRow(row)) << row;
}

TEST(SortStandings, MoreWinsThenFewerLossesWithTiesPlacedByTheSteps) {
  // More wins rank first, then fewer losses: (0-1-0) B sits above (0-2-0) A.
  std::vector<std::string> rows = {"(0-2-0) A", "(0-1-0) B", "(1-0-0) C"};
  league::SortStandings(rows);
  EXPECT_EQ(rows, (std::vector<std::string>{"(1-0-0) C", "(0-1-0) B", "(0-2-0) A"}));

  rows = {"(3-0-0) A", "(3-0-0) B", "(3-0-0) C"};
  league::SortStandings(rows);
  EXPECT_EQ(rows, (std::vector<std::string>{"(3-0-0) A", "(3-0-0) B", "(3-0-0) C"}));

  // Ties (the third number) play no part; equal rows end as the steps leave them.
  rows = {"(1-1-0) A", "(2-0-0) B", "(1-1-5) C", "(2-0-0) D", "(1-1-0) E", "(2-0-9) F"};
  // Equal rows are not kept in input order: the 1-1 rows arrive A, C, E and leave A, E, C, while
  // the 2-0 rows leave as B, D, F.
  league::SortStandings(rows);
  EXPECT_EQ(rows, (std::vector<std::string>{"(2-0-0) B", "(2-0-0) D", "(2-0-9) F", "(1-1-0) A",
                                            "(1-1-0) E", "(1-1-5) C"}));
}

// A list already in order keeps it wherever no two rows are level on wins
// and losses, level rows at the top or bottom of a run included. Level rows
// above a lower row are exchanged by the steps as in any other list: the
// week's one sort after its fixtures is what fixes their order.
TEST(SortStandings, AnAlreadySortedListKeepsItsOrderSaveWhereTheStepsExchangeLevelRows) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::vector<std::string> sorted;  // empty: as they were
  };
  const Case cases[] = {
      {"no two rows level",
       {"(5-0-0) A", "(4-1-0) B", "(3-2-0) C", "(2-3-0) D", "(1-4-0) E", "(0-5-0) F"},
       {}},
      {"level on wins, apart on losses", {"(3-0-0) A", "(3-1-0) B", "(2-0-0) C"}, {}},
      {"all level, ties and names apart", {"(3-0-1) A", "(3-0-0) B", "(3-0-2) C"}, {}},
      {"the level rows last", {"(2-0-0) A", "(1-0-0) B", "(1-0-3) C"}, {}},
      {"one row", {"(1-0-0) A"}, {}},
      {"no rows", {}, {}},
      {"the level rows first",
       {"(2-0-0) A", "(2-0-5) B", "(1-0-0) C"},
       {"(2-0-5) B", "(2-0-0) A", "(1-0-0) C"}},
      {"the level rows between others",
       {"(3-0-0) A", "(2-0-0) B", "(2-0-1) C", "(1-0-0) D"},
       {"(3-0-0) A", "(2-0-1) C", "(2-0-0) B", "(1-0-0) D"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = c.rows;
    league::SortStandings(rows);
    // An empty expectation stands for the input itself, which also makes the no-rows case expect
    // an empty result.
    EXPECT_EQ(rows, c.sorted.empty() ? c.rows : c.sorted) << c.what;
  }
}

TEST(SortByOverall, HighestFirstWithTiesPlacedByTheSteps) {
  // Highest Overall first; the 90s leave as B, D, but the 80s arrive A, C, E and leave C, A, E, so
  // equal Overall does not keep input order.
  std::vector<std::string> roster = {Player("A", "CF", 80), Player("B", "CF", 90),
                                     Player("C", "CF", 80), Player("D", "CF", 90),
                                     Player("E", "CF", 80)};
  league::SortByOverall(roster);
  EXPECT_EQ(Fields(roster, league::Field::Name),
            (std::vector<std::string>{"B", "D", "C", "A", "E"}));

  // A record with only a name and position sorts below a player rated 1.
  std::vector<std::string> unrated = {"A,GO", Player("B", "GO", 1)};
  league::SortByOverall(unrated);
  EXPECT_EQ(Fields(unrated, league::Field::Name), (std::vector<std::string>{"B", "A"}));
}

// The standard roster's row order, each player's Overall given by row.
std::vector<std::string> StandardRoster(const std::vector<int>& overall) {
  const char* positions[] = {"GO", "RD", "LD", "RF", "CF", "LF", "RD", "LD", "RF", "CF", "LF"};
  std::vector<std::string> roster;
  for (int i = 0; i < 11; ++i)
    roster.push_back(Player("P" + std::to_string(i), positions[i], overall[i], i < 6 ? "N" : "Y"));
  return roster;
}

TEST(SetLines, BetterPlayerOfAPairPlaysAndTheLaterRowWinsATie) {
  test::ScriptedHost host;
  // RD: 80 in row 1, 90 in row 6. RF: 85 in rows 3 and 8.
  auto roster = StandardRoster({70, 80, 75, 85, 70, 70, 90, 75, 85, 71, 69});
  league::SetLines(host, roster);
  // No row moves here; only the flags change.
  EXPECT_EQ(Fields(roster, league::Field::Name),
            (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9",
                                      "P10"}));
  // N marks the player picked: RD row 6 (90) beats row 1 (80); LD rows 2 and 7 tie at 75 and RF
  // rows 3 and 8 at 85, so the later rows play; CF row 9 (71) beats row 4 (70); LF row 5 (70)
  // beats row 10 (69); the goalie keeps N.
  EXPECT_EQ(Fields(roster, league::Field::Training),
            (std::vector<std::string>{"N", "Y", "Y", "Y", "Y", "N", "N", "N", "N", "N", "Y"}));
  EXPECT_EQ(host.doEventsCalls, 10 * 10);  // ten skaters, ten steps each
}

TEST(SetLines, APairWithTheFirstRowChangesRows) {
  test::ScriptedHost host;
  std::vector<std::string> roster = {Player("Best", "RD", 90), Player("G", "GO", 80, "Y"),
                                     Player("Other", "RD", 80, "Y")};
  league::SetLines(host, roster);
  // Best, the better RD, leaves row 0 for row 2 and takes N, Other moves to row 0 keeping Y, and
  // the goalie's Y becomes N.
  EXPECT_EQ(roster,
            (std::vector<std::string>{Player("Other", "RD", 80, "Y"), Player("G", "GO", 80, "N"),
                                      Player("Best", "RD", 90, "N")}));
}

TEST(SetLines, ThreeAtOnePositionFollowTheSteps) {
  test::ScriptedHost host;
  std::vector<std::string> roster = {Player("G", "GO", 80),        Player("D1", "RD", 80),
                                     Player("D2", "LD", 80),       Player("R70", "RF", 70),
                                     Player("C", "CF", 80),        Player("L", "LF", 80),
                                     Player("R80", "RF", 80, "Y"), Player("D3", "LD", 80, "Y"),
                                     Player("C2", "CF", 80, "Y"),  Player("R90", "RF", 90, "Y")};
  league::SetLines(host, roster);
  // Right forwards R70, R80 and R90 start in rows 3, 6 and 9; the two better ones end in rows 3
  // and 6 with N, and R70 moves to row 9 with Y.
  EXPECT_EQ(roster[3], Player("R80", "RF", 80, "N"));
  EXPECT_EQ(roster[6], Player("R90", "RF", 90, "N"));
  EXPECT_EQ(roster[9], Player("R70", "RF", 70, "Y"));
}

TEST(SetLines, EveryGoaliePlaysAndALonePlayerKeepsHisFlag) {
  test::ScriptedHost host;
  std::vector<std::string> roster = {Player("G1", "GO", 80, "Y"), Player("D", "LD", 80, "Y"),
                                     Player("G2", "GO", 90, "Y")};
  league::SetLines(host, roster);
  // Both goalies get N whatever their rating, and the lone LD, with no partner, keeps its Y.
  EXPECT_EQ(Fields(roster, league::Field::Training), (std::vector<std::string>{"N", "Y", "N"}));

  std::vector<std::string> one = {Player("F", "CF", 80, "Y")};
  league::SetLines(host, one);
  // A one-player roster comes back unchanged.
  EXPECT_EQ(one, (std::vector<std::string>{Player("F", "CF", 80, "Y")}));
}

}  // namespace
