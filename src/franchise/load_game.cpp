// "Load": the saved franchise read back into the franchise screen.
#include <algorithm>

#include "franchise/fixture_table.h"
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/saved_files.h"
#include "franchise/startup.h"
#include "franchise/unusable_teams.h"
#include "league/basic_text.h"
#include "league/standings.h"
#include "store/file_step.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "store/team_league.h"
#include "store/team_name.h"
#include "ui/disabled_while.h"

namespace franchise {
namespace {

// What the player is told when the saved franchise cannot be loaded: the
// file that needs looking at.
std::string CannotRead(const store::Folders& folders, const std::filesystem::path& file) {
  return "The saved franchise cannot be read: the file " + store::ShownName(folders, file) +
         " is damaged or cannot be opened. Nothing was loaded.";
}

// What the player is told when the settings file names what cannot be
// played: the file, what is wrong and the value it holds.
std::string CannotLoad(const store::Folders& folders, const std::string& problem,
                       const std::string& value) {
  return "The saved franchise cannot be loaded: the file " +
         store::ShownName(folders, store::SettingsFile(folders)) + " " + problem + " (\"" + value +
         "\"). Nothing was loaded.";
}

}  // namespace

void Startup::HighButton5_Click() {
  const store::Folders& folders = links_.folders();
  // A save the program did not live to finish is finished first.
  if (!StepsFinished()) return;
  const store::FileState settings = store::SettingsFileState(folders);
  if (settings == store::FileState::Missing) {
    ui::Refuse(host(), "There is no saved franchise to load.");
    return;
  }
  // A settings file that is there was saved by a franchise: telling the
  // player there is none would send them to "New", which starts over.
  if (settings == store::FileState::Unreadable || store::ReadSetting(folders, "Team").empty()) {
    ui::Refuse(host(), CannotRead(folders, store::SettingsFile(folders)));
    return;
  }
  // A week the season does not have could never be played on: every "Begin"
  // would pass over it. "Draft" is a season's end whose draft is owed.
  if (const std::string week = store::ReadSetting(folders, "Week");
      !WeekNumber(week) && week != "Off Season" && week != "Draft") {
    ui::Refuse(host(), CannotLoad(folders, "names no week of the season", week));
    return;
  }
  // A name that is a path could make another league's team the player's own.
  if (const std::string team = store::ReadSetting(folders, "Team");
      !store::TeamNameProblem(team).empty()) {
    ui::Refuse(host(), CannotLoad(folders, "names no team the game can hold", team));
    return;
  }
  ui::DisabledWhile busy = LongJob();
  Franchise& franchise = links_.franchise();
  const Franchise::Restored restored = franchise.Restore();
  if (restored.damaged) {
    ui::Refuse(host(), CannotRead(folders, *restored.damaged));
    return;
  }
  ShowFranchiseMenu(false);
  Hide();
  if (franchise.DraftOwed())
    franchise.ResumeDraft();
  else
    franchise.Show();
  if (!restored.repaired.empty())
    ui::Inform(host(), "The standings of " + league::Listed(restored.repaired) +
                           " were damaged and have been repaired: each team keeps its first "
                           "saved row, and a team without one starts at (0-0-0).");
  // Told at "Load" alone, in one box: a refused step going back to the
  // disk reads no more than it must.
  if (const std::string told = UnusableTeamsText(folders, franchise.UnreadTeams()); !told.empty())
    ui::Inform(host(), told);
}

Franchise::Restored Franchise::Restore() {
  const store::Folders& folders = links_.folders();
  SavedPosition saved;
  for (size_t i = 0; i < saved.size(); ++i)
    saved[i] = store::ReadSetting(folders, kSavedCaptions[i].key);

  // Nothing goes on the screen before the user's roster has been read whole,
  // so a damaged team file loads nothing and no save can empty it. It is
  // read from the league that holds it even when the saved league is out of
  // date, as LoadNewTeams below finds it.
  const std::string& team = saved[0];
  const std::vector<std::string_view> holding = store::LeaguesHolding(folders, team);
  const std::string rank(holding.empty() ? std::string_view(saved[1]) : holding.front());
  const auto teamFile = TeamFilePath(folders, rank, team);
  std::vector<std::string> roster;
  if (!teamFile || !store::LoadTeam(host(), roster, *teamFile) || roster.empty())
    return {teamFile.value_or(folders.league(rank) / team), {}};

  ShowPosition(*this, saved);
  LoadNewTeams();
  const std::vector<std::string> repaired = RestoreStandings();
  std::vector<std::string> alerts;
  store::LoadSettingsList(host(), folders, alerts, "Alerts.tvl");
  Alerts.setItems(std::move(alerts));
  ReloadUserRoster();
  GetNextWeek();
  return {std::nullopt, repaired};
}

Franchise::UnusableTeams Franchise::UnreadTeams() {
  UnusableTeams unusable;
  for (std::string_view rank : league::kRanksFToA)
    for (const std::string& team : leagueList(rank)) {
      const std::filesystem::path file = links_.folders().league(rank) / team;
      std::vector<std::string> roster;
      if (!store::LoadTeam(host(), roster, file))
        unusable.unread.push_back(file);
      else if (roster.empty())
        unusable.empty.push_back(file);
    }
  return unusable;
}

std::vector<std::string> Franchise::RestoreStandings() {
  std::vector<std::string> repaired;
  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string> read;
    // A file that cannot be read at all leaves every team a fresh row.
    bool damaged = !store::LoadSettingsList(host(), links_.folders(), read, StandingsFile(rank));
    // A season's end saved before its draft keeps its final rows as saved:
    // they name the teams as they played, before the moves, for the results
    // screen; the draft's end stages fresh ones.
    if (DraftOwed()) {
      standings(rank).setItems(std::move(read));
      continue;
    }
    // The row of an entry that is no team file is no damage of the
    // standings: "Load" names the entry itself.
    const std::vector<std::string> absent = store::NoTeamFiles(links_.folders(), rank);
    std::erase_if(read, [&absent](const std::string& row) {
      return std::binary_search(absent.begin(), absent.end(), league::StandingsName(row));
    });
    bool dropped = false;
    standings(rank).setItems(league::OwnRows(read, leagueList(rank), dropped));
    if (damaged || dropped) repaired.emplace_back(rank);
  }
  return repaired;
}

}  // namespace franchise
