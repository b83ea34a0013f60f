// Saving the franchise into the settings folder and the user's team file,
// and loading it back from the start screen.
#include <algorithm>
#include <array>

#include "franchise/fixture_table.h"
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "league/folders.h"
#include "league/settings_file.h"
#include "league/standings.h"
#include "league/team_file.h"
#include "league/team_name.h"
#include "ui/busy_while.h"
#include "ui/disabled_while.h"

namespace franchise {
namespace {

// The settings keys, in the order of Franchise::savedCaptions.
constexpr std::array<const char*, 5> kSettingsKeys = {"Team", "Rank", "Week", "Season", "Champion"};

constexpr size_t kTeamsPerLeague = 6;

// "StatRankF.tvl" for "Rank F", and so on.
std::string StandingsFile(std::string_view rank) {
  return "StatRank" + std::string(1, rank.back()) + ".tvl";
}

// A file as the player finds it below the program folder.
std::string ShownName(const league::Folders& folders, const std::filesystem::path& file) {
  return file.lexically_relative(folders.program()).generic_string();
}

// What the player is told when the saved franchise cannot be loaded: the
// file that needs looking at.
std::string CannotRead(const league::Folders& folders, const std::filesystem::path& file) {
  return "The saved franchise cannot be read: the file " + ShownName(folders, file) +
         " is damaged or cannot be opened. Nothing was loaded.";
}

// Whether the rows name exactly the league's teams, each once. Within a
// season no team changes league, so rows of other teams are another
// season's: a save cut short between two seasons, or an edited file. Kept,
// they would book no result for some teams and, at the season's end, move
// a winner up with nobody coming down.
bool RowsNameTeams(const std::vector<std::string>& rows, std::vector<std::string> teams) {
  std::vector<std::string> names;
  for (const std::string& row : rows) names.emplace_back(league::StandingsName(row));
  std::sort(names.begin(), names.end());
  std::sort(teams.begin(), teams.end());
  return names == teams;
}

}  // namespace

std::optional<std::filesystem::path> TeamFilePath(const league::Folders& folders,
                                                  const std::string& rank,
                                                  const std::string& team) {
  // Never let an edited name point outside the league folders.
  if (!league::IsLeagueName(rank) || !league::TeamNameProblem(team).empty()) return std::nullopt;
  return folders.league(rank) / team;
}

std::array<ui::Label*, 5> Franchise::savedCaptions() {
  return {&TeamName, &MyRank, &NextWeek, &Season, &Champion};
}

std::optional<std::filesystem::path> Franchise::userTeamFile() const {
  return TeamFilePath(links_.folders(), MyRank.caption(), TeamName.caption());
}

bool Franchise::SaveLines(const std::vector<std::string>& lead,
                          const std::vector<std::string>& training) {
  // The lines as they stand now are saved, whatever a handler run meanwhile
  // does to them.
  std::vector<std::string> roster = lead;
  roster.insert(roster.end(), training.begin(), training.end());
  tempList.clear();
  for (std::string& record : roster) {
    tempList.push_back(std::move(record));
    host().DoEvents();
  }
  // A roster that was not read whole is never written over its file.
  auto teamFile = userTeamFile();
  return !rosterPartial_ && teamFile && league::SaveList(host(), tempList, *teamFile);
}

void Franchise::HighButton3_Click() { SaveGame(); }

void Franchise::SaveGame() {
  // A second save in the midst of one would refill tempList under it, and a
  // week must not play in the midst of a save.
  if (saving_) return;
  ui::BusyWhile saving(saving_);
  ui::DisabledWhile busy = WeekJob();
  std::vector<std::string> failed = WriteFranchise();
  if (failed.empty())
    ui::Inform(host(), "File saved!");
  else
    ReportUnsaved(failed);
}

std::vector<std::string> Franchise::WriteFranchise() {
  const league::Folders& folders = links_.folders();
  std::vector<std::string> failed;

  // One write: a week from one save beside a season from another is no
  // position the game ever stood in.
  std::vector<league::Setting> settings;
  for (size_t i = 0; i < kSettingsKeys.size(); ++i)
    settings.emplace_back(kSettingsKeys[i], savedCaptions()[i]->caption());
  if (!league::WriteSettings(folders, settings)) failed.push_back("settings.tvl");

  if (!SaveLines(MainList, TrainList)) failed.push_back("the team file of " + TeamName.caption());

  for (std::string_view rank : league::kRanksFToA) {
    std::string file = StandingsFile(rank);
    if (!league::SaveList(host(), standings(rank).items(), folders.settings() / file))
      failed.push_back(file);
  }
  if (!league::SaveList(host(), Alerts.items(), folders.settings() / "Alerts.tvl"))
    failed.push_back("Alerts.tvl");
  return failed;
}

void Franchise::ReportUnsaved(const std::vector<std::string>& failed) {
  if (failed.empty()) return;
  std::string text = "The franchise could not be saved completely. Not written:";
  for (const std::string& name : failed) text += "\n" + name;
  ui::Refuse(host(), text);
}

void Startup::HighButton5_Click() {
  const league::Folders& folders = links_.folders();
  const league::FileState settings = league::SettingsFileState(folders);
  if (settings == league::FileState::Missing) {
    ui::Refuse(host(), "There is no saved franchise to load.");
    return;
  }
  // A settings file that is there was saved by a franchise: telling the
  // player there is none would send them to "New", which starts over.
  if (settings == league::FileState::Unreadable || league::ReadSetting(folders, "Team").empty()) {
    ui::Refuse(host(), CannotRead(folders, league::SettingsFile(folders)));
    return;
  }
  // A week the season does not have could never be played on: every "Begin"
  // would pass over it.
  if (const std::string week = league::ReadSetting(folders, "Week");
      !WeekNumber(week) && week != "Off Season") {
    ui::Refuse(host(), "The saved franchise cannot be loaded: the file " +
                           ShownName(folders, league::SettingsFile(folders)) +
                           " names no week of the season (\"" + week + "\"). Nothing was loaded.");
    return;
  }
  ui::DisabledWhile busy = LongJob();
  Franchise& franchise = links_.franchise();
  if (auto damaged = franchise.Restore()) {
    ui::Refuse(host(), CannotRead(folders, *damaged));
    return;
  }
  Frame1.setVisible(false);
  HighButton4.setVisible(false);
  HighButton5.setVisible(false);
  Hide();
  franchise.Show();
}

std::optional<std::filesystem::path> Franchise::Restore() {
  const league::Folders& folders = links_.folders();
  std::array<std::string, kSettingsKeys.size()> saved;
  for (size_t i = 0; i < kSettingsKeys.size(); ++i)
    saved[i] = league::ReadSetting(folders, kSettingsKeys[i]);

  // Nothing goes on the screen before the user's roster has been read whole,
  // so a damaged team file loads nothing and no save can empty it. It is
  // read from the league that holds it even when the saved league is out of
  // date, as LoadNewTeams below finds it.
  const std::string& team = saved[0];
  const std::string rank(LeagueHolding(folders, team).value_or(saved[1]));
  const auto teamFile = TeamFilePath(folders, rank, team);
  std::vector<std::string> roster;
  if (!teamFile || !league::LoadTeam(host(), roster, *teamFile) || roster.empty())
    return teamFile.value_or(folders.league(rank) / team);

  for (size_t i = 0; i < kSettingsKeys.size(); ++i) savedCaptions()[i]->setCaption(saved[i]);
  LoadNewTeams();
  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string> rows;
    league::LoadSettingsList(host(), folders, rows, StandingsFile(rank));
    // Otherwise the league keeps the fresh rows of its teams just built. In
    // the off season the final standings stand as saved, whoever has moved
    // since: the season's end, run again, moves only the teams still to move.
    // More rows than a league holds are an edited file, whose sort alone
    // could take minutes.
    const bool finalStandings =
        NextWeek.caption() == "Off Season" && rows.size() <= kTeamsPerLeague;
    if (finalStandings || RowsNameTeams(rows, leagueList(rank)))
      standings(rank).setItems(std::move(rows));
  }
  std::vector<std::string> alerts;
  league::LoadSettingsList(host(), folders, alerts, "Alerts.tvl");
  Alerts.setItems(std::move(alerts));
  ReloadUserRoster();
  GetNextWeek();
  return std::nullopt;
}

}  // namespace franchise
