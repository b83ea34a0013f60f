/*
 * Finds the league folders whose listings hold a team's file, lists what a league folder holds
 * besides team files, and words the message for a team name already taken. LeaguesHolding searches
 * the listing ui::ListFiles gives each folder. NoTeamFiles walks the folder itself to find the
 * visible entries that the same listing skips.
 */
#include "store/team_league.h"

#include <algorithm>

#include "ui/controls.h"

namespace store {

std::vector<std::string_view> LeaguesHolding(const Folders& folders, const std::string& team) {
  std::vector<std::string_view> ranks;
  for (std::string_view rank : league::kRanksAToF) {
    const std::vector<std::string> names = ui::ListFiles(folders.league(rank));
    // The binary search is sound only because ListFiles returns its names sorted.
    if (std::binary_search(names.begin(), names.end(), team)) ranks.push_back(rank);
  }
  return ranks;
}

std::vector<std::string> NoTeamFiles(const Folders& folders, std::string_view rank) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that cannot be opened, or an error during the walk, ends the list with what was
  // gathered.
  for (std::filesystem::directory_iterator it(folders.league(rank), error), end;
       !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::error_code unknown;
    // An entry whose type cannot be learned counts as no team file.
    if (!name.starts_with(".") && !it->is_regular_file(unknown)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string NameTaken(std::string_view team, std::string_view rank) {
  return "There is already a team called \"" + std::string(team) + "\" in \"" + std::string(rank) +
         "\".";
}

std::string NameTakenProblem(std::string_view team, std::string_view rank) {
  return NameTaken(team, rank) + " Please choose another city or name.";
}

}  // namespace store
