// The league lists and fresh standings, built from the league folders.
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "league/folders.h"

namespace franchise {

void Franchise::BuildLeagueLists(bool findUserTeam) {
  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string>& teams = leagueList(rank);
    ui::ListBox& table = standings(rank);
    teams.clear();
    table.clear();
    for (std::string& name : ui::ListFiles(links_.folders().league(rank))) {
      if (findUserTeam && name == TeamName.caption()) MyRank.setCaption(std::string(rank));
      table.add("(0-0-0) " + name);
      teams.push_back(std::move(name));
      host().DoEvents();
    }
  }
}

void Franchise::GenSchedule() {
  NextWeek.setCaption("Week 1");
  BuildLeagueLists(false);
  Team1.clear();
  Team2.clear();
  tempList.clear();
  GetNextWeek();
}

void Franchise::LoadNewTeams() {
  BuildLeagueLists(true);
  LooseOrWin.setCaption("");
  Label19.setCaption("");
}

}  // namespace franchise
