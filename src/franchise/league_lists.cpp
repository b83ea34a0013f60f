// The league lists and fresh standings, built from the league folders.
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "league/standings.h"
#include "store/folders.h"

namespace franchise {

void Franchise::BuildLeagueLists(bool findUserTeam) {
  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string>& teams = leagueList(rank);
    ui::ListBox& table = standings(rank);
    teams.clear();
    table.clear();
    for (std::string& name : step_.List(links_.folders().league(rank))) {
      table.add(league::FreshStandingsRow(name));
      teams.push_back(std::move(name));
      host().DoEvents();
    }
  }
  if (!findUserTeam) return;
  // The lists as the step under way leaves them: the highest league listing
  // the user's team holds it.
  for (std::string_view rank : league::kRanksAToF) {
    const std::vector<std::string>& teams = leagueList(rank);
    if (std::binary_search(teams.begin(), teams.end(), TeamName.caption())) {
      MyRank.setCaption(std::string(rank));
      return;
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
