/*
 * Lays out six leagues of team files in a GameFolder and starts a franchise on the screens
 * registry, so tests begin from a known state. StartFranchise writes the leagues before it asks
 * the franchise screen for a schedule, then sets the user's team name, rank and roster lists.
 * Saved-file boxes and team files are read back for checks.
 */
#include "franchise_fixture.h"

namespace test {

std::vector<std::string> FranchiseTest::Roster(const std::string& tag, int overall) {
  // Six players marked N and five marked Y: eleven records in all.
  const char* lead[] = {"GO", "RD", "LD", "RF", "CF", "LF"};
  const char* training[] = {"RD", "LD", "RF", "CF", "LF"};
  std::string r = std::to_string(overall);
  std::vector<std::string> roster;
  auto add = [&](const char* position, const char* flag) {
    // Each record is the tag and position, the position again, the overall five times, 20, then
    // the flag; Roster("Me", 80) begins with "Me GO,GO,80,80,80,80,80,20,N".
    roster.push_back(tag + " " + position + "," + position + "," + r + "," + r + "," + r + "," + r +
                     "," + r + ",20," + flag);
  };
  for (const char* position : lead) add(position, "N");
  for (const char* position : training) add(position, "Y");
  return roster;
}

void FranchiseTest::WriteTeam(const std::string& rank, const std::string& name, int overall) {
  std::string text;
  for (const std::string& record : Roster(name, overall)) text += record + "\r\n";
  GameFolder::Write(folder.league(rank) / name, text);
}

void FranchiseTest::WriteLeagues() {
  // Each letter's league gets six teams whose overall is 70 plus their index, so "C3 Team" goes
  // into "Rank C" with overall 73.
  for (char letter = 'A'; letter <= 'F'; ++letter)
    for (int i = 0; i < 6; ++i)
      WriteTeam(std::string("Rank ") + letter, std::string(1, letter) + std::to_string(i) + " Team",
                70 + i);
}

void FranchiseTest::StartFranchise(const std::string& name, int overall) {
  WriteLeagues();
  franchise::Franchise& screen = screens.franchise();
  screen.GenSchedule();
  screen.TeamName.setCaption(name);
  screen.MyRank.setCaption("Rank F");
  screen.FillRosters(Roster(name, overall));
}

int FranchiseTest::FileSavedBoxes() const {
  int n = 0;
  // A match adds 1, any other box adds 0.
  for (const auto& box : host.boxes) n += box.text == "File saved!";
  return n;
}

std::vector<std::string> FranchiseTest::TeamFile(const std::string& rank,
                                                 const std::string& name) const {
  return GameFolder::Lines(folder.league(rank) / name);
}

}  // namespace test
