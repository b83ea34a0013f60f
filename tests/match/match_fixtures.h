#pragma once
// Players, lineups and stand-ins for the screens above the match layer.
#include <string>
#include <utility>
#include <vector>

#include "match/match_engine.h"
#include "match/match_links.h"

namespace matchtest {

// A record with the two ratings a match reads; the others are fixed.
inline std::string Player(const std::string& name, const std::string& position, int shooting,
                          int defense, const std::string& training = "N") {
  return name + "," + position + ",80,80," + std::to_string(shooting) + "," +
         std::to_string(defense) + ",80,25," + training;
}

inline std::string Name(const std::string& record) { return record.substr(0, record.find(',')); }

// A lead line in roster order: Gus (GO, Defense 85), Lou (LD, 70), Ray (RD,
// 80), Lin (LF, Shooting 88), Cy (CF, 90), Rex (RF, 86), all of one `club`.
inline std::vector<std::string> Lineup(const std::string& club) {
  return {Player("Gus " + club, "GO", 40, 85), Player("Lou " + club, "LD", 50, 70),
          Player("Ray " + club, "RD", 50, 80), Player("Lin " + club, "LF", 88, 40),
          Player("Cy " + club, "CF", 90, 40),  Player("Rex " + club, "RF", 86, 40)};
}

// A standard roster of eleven: the lead line above and five training players.
inline std::vector<std::string> Roster(const std::string& club) {
  std::vector<std::string> roster = Lineup(club);
  for (const char* position : {"LD", "RD", "LF", "CF", "RF"})
    roster.push_back(Player("Reserve " + club, position, 60, 60, "Y"));
  return roster;
}

// Fills the engine's two lineups, as the screens do before a match.
inline void LoadLineups(match::MatchEngine& engine, const std::vector<std::string>& home,
                        const std::vector<std::string>& away) {
  engine.ClearLineups();
  for (const std::string& record : home) engine.AddToLineup(1, record);
  for (const std::string& record : away) engine.AddToLineup(2, record);
}

// The record of a player the match state names; "" for nobody.
inline std::string RecordOf(const match::MatchPlayer* player) {
  return player ? player->record : "";
}

// The records of a lineup or a work list, an empty item as "".
inline std::vector<std::string> Records(const match::Lineup& lineup) {
  std::vector<std::string> records;
  for (size_t i = 0; i < lineup.size(); ++i) records.push_back(lineup[i].record);
  return records;
}
inline std::vector<std::string> Records(const match::WorkList& list) {
  std::vector<std::string> records;
  for (size_t i = 0; i < list.size(); ++i) records.push_back(RecordOf(list[i]));
  return records;
}

class RecordingOutput : public match::MatchOutput {
 public:
  bool ShowsPlay() const override { return showsPlay; }
  void WriteLine(const std::string& line) override { lines.push_back(line); }
  void AddGoal(int possession) override { goals.push_back(possession); }

  bool showsPlay = true;
  std::vector<std::string> lines;  // in the order written
  std::vector<int> goals;
};

class FakeLinks : public match::MatchLinks {
 public:
  void ShowStartScreen() override { ++startShown; }
  void SetFranchiseScores(int team1Score, int team2Score) override {
    scores.emplace_back(team1Score, team2Score);
  }
  std::string FranchiseTeamName() override { return teamName; }
  void SetLooseOrWin(const std::string& text) override { looseOrWin = text; }
  void ShowFranchiseScreen() override { ++franchiseShown; }

  int startShown = 0;
  int franchiseShown = 0;
  std::vector<std::pair<int, int>> scores;
  std::string teamName;
  std::string looseOrWin;
};

}  // namespace matchtest
