// Saving the franchise into the settings folder and the user's team file,
// and loading it back from the start screen.
#include <array>

#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "league/folders.h"
#include "league/settings_file.h"
#include "league/team_file.h"
#include "league/team_name.h"
#include "ui/busy_while.h"
#include "ui/disabled_while.h"

namespace franchise {
namespace {

// The settings keys, in the order of Franchise::savedCaptions.
constexpr std::array<const char*, 5> kSettingsKeys = {"Team", "Rank", "Week", "Season", "Champion"};

// "StatRankF.tvl" for "Rank F", and so on.
std::string StandingsFile(std::string_view rank) {
  return "StatRank" + std::string(1, rank.back()) + ".tvl";
}

}  // namespace

std::array<ui::Label*, 5> Franchise::savedCaptions() {
  return {&TeamName, &MyRank, &NextWeek, &Season, &Champion};
}

std::optional<std::filesystem::path> Franchise::userTeamFile() const {
  // The captions may come from an edited settings file: never let them
  // point outside the league folders.
  if (!league::IsLeagueName(MyRank.caption()) ||
      !league::TeamNameProblem(TeamName.caption()).empty())
    return std::nullopt;
  return links_.folders().league(MyRank.caption()) / TeamName.caption();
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
  auto teamFile = userTeamFile();
  return teamFile && league::SaveList(host(), tempList, *teamFile);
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

  bool settingsWritten = true;
  for (size_t i = 0; i < kSettingsKeys.size(); ++i)
    settingsWritten &=
        league::WriteSetting(folders, kSettingsKeys[i], savedCaptions()[i]->caption());
  if (!settingsWritten) failed.push_back("settings.tvl");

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
  if (league::ReadSetting(links_.folders(), "Team").empty()) {
    ui::Refuse(host(), "There is no saved franchise to load.");
    return;
  }
  ui::DisabledWhile busy = LongJob();
  Franchise& franchise = links_.franchise();
  franchise.Restore();
  Frame1.setVisible(false);
  HighButton4.setVisible(false);
  HighButton5.setVisible(false);
  Hide();
  franchise.Show();
}

void Franchise::Restore() {
  const league::Folders& folders = links_.folders();
  for (size_t i = 0; i < kSettingsKeys.size(); ++i)
    savedCaptions()[i]->setCaption(league::ReadSetting(folders, kSettingsKeys[i]));

  // Find the user's league first, so the roster is read from the folder that
  // holds it even when the saved league is out of date.
  LoadNewTeams();
  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string> rows;
    league::LoadSettingsList(host(), folders, rows, StandingsFile(rank));
    standings(rank).setItems(std::move(rows));
  }
  std::vector<std::string> alerts;
  league::LoadSettingsList(host(), folders, alerts, "Alerts.tvl");
  Alerts.setItems(std::move(alerts));
  ReloadUserRoster();
  GetNextWeek();
}

}  // namespace franchise
