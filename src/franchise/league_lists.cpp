// The league lists and fresh standings, built from the league folders.
#include <algorithm>

#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "league/folders.h"
#include "league/standings.h"

namespace franchise {

std::optional<std::string_view> LeagueHolding(const league::Folders& folders,
                                              const std::string& team) {
  for (std::string_view rank : league::kRanksAToF) {
    const std::vector<std::string> names = ui::ListFiles(folders.league(rank));
    if (std::binary_search(names.begin(), names.end(), team)) return rank;
  }
  return std::nullopt;
}

void Franchise::BuildLeagueLists(bool findUserTeam) {
  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string>& teams = leagueList(rank);
    ui::ListBox& table = standings(rank);
    teams.clear();
    table.clear();
    for (std::string& name : ui::ListFiles(links_.folders().league(rank))) {
      table.add(league::FreshStandingsRow(name));
      teams.push_back(std::move(name));
      host().DoEvents();
    }
  }
  if (!findUserTeam) return;
  if (auto rank = LeagueHolding(links_.folders(), TeamName.caption()))
    MyRank.setCaption(std::string(*rank));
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
