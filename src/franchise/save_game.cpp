// Saving the franchise into the settings folder and the user's team file,
// and loading it back from the start screen.
#include "franchise/franchise_screen.h"
#include "franchise/screens.h"
#include "franchise/startup.h"
#include "league/folders.h"
#include "league/settings_file.h"
#include "league/team_file.h"
#include "league/team_name.h"
#include "ui/disabled_while.h"

namespace franchise {
namespace {

constexpr const char* kSettingsKeys[] = {"Team", "Rank", "Week", "Season", "Champion"};

// "StatRankF.tvl" for "Rank F", and so on.
std::string StandingsFile(std::string_view rank) {
  return "StatRank" + std::string(1, rank.back()) + ".tvl";
}

}  // namespace

std::optional<std::filesystem::path> Franchise::userTeamFile() const {
  // The captions may come from an edited settings file: never let them
  // point outside the league folders.
  if (!league::IsLeagueName(MyRank.caption()) ||
      !league::TeamNameProblem(TeamName.caption()).empty())
    return std::nullopt;
  return screens_.folders().league(MyRank.caption()) / TeamName.caption();
}

void Franchise::HighButton3_Click() { SaveGame(); }

void Franchise::SaveGame() {
  // A second save in the midst of one would refill tempList under it.
  if (saving_) return;
  saving_ = true;
  ui::DisabledWhile busy{&HighButton3};
  const league::Folders& folders = screens_.folders();
  std::vector<std::string> failed;

  const ui::Label* captions[] = {&TeamName, &MyRank, &NextWeek, &Season, &Champion};
  bool settingsWritten = true;
  for (int i = 0; i < 5; ++i)
    settingsWritten &= league::WriteSetting(folders, kSettingsKeys[i], captions[i]->caption());
  if (!settingsWritten) failed.push_back("settings.tvl");

  // The lines as they stand now are saved, whatever a handler run meanwhile
  // does to them.
  std::vector<std::string> roster = MainList;
  roster.insert(roster.end(), TrainList.begin(), TrainList.end());
  tempList.clear();
  for (std::string& record : roster) {
    tempList.push_back(std::move(record));
    host().DoEvents();
  }
  auto teamFile = userTeamFile();
  if (!teamFile || !league::SaveList(host(), tempList, *teamFile))
    failed.push_back("the team file of " + TeamName.caption());

  for (std::string_view rank : league::kRanksFToA) {
    std::string file = StandingsFile(rank);
    if (!league::SaveList(host(), standings(rank).items(), folders.settings() / file))
      failed.push_back(file);
  }
  if (!league::SaveList(host(), Alerts.items(), folders.settings() / "Alerts.tvl"))
    failed.push_back("Alerts.tvl");

  saving_ = false;
  if (failed.empty()) {
    ui::Inform(host(), "File saved!");
    return;
  }
  std::string text = "The franchise could not be saved completely. Not written:";
  for (const std::string& name : failed) text += "\n" + name;
  ui::Refuse(host(), text);
}

void Startup::HighButton5_Click() {
  Franchise& franchise = screens_.franchise();
  const league::Folders& folders = screens_.folders();
  std::string team = league::ReadSetting(folders, "Team");
  if (team.empty()) {
    ui::Refuse(host(), "There is no saved franchise to load.");
    return;
  }
  ui::DisabledWhile busy = LongJob();

  franchise.TeamName.setCaption(team);
  franchise.MyRank.setCaption(league::ReadSetting(folders, "Rank"));
  franchise.NextWeek.setCaption(league::ReadSetting(folders, "Week"));
  franchise.Season.setCaption(league::ReadSetting(folders, "Season"));
  franchise.Champion.setCaption(league::ReadSetting(folders, "Champion"));

  // Find the user's league first, so the roster is read from the folder that
  // holds it even when the saved league is out of date.
  franchise.LoadNewTeams();
  franchise.tempList.clear();
  if (auto teamFile = franchise.userTeamFile())
    league::LoadTeam(host(), franchise.tempList, *teamFile);
  franchise.FillRosters(franchise.tempList);

  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string> rows;
    league::LoadSettingsList(host(), folders, rows, StandingsFile(rank));
    franchise.standings(rank).setItems(std::move(rows));
  }
  std::vector<std::string> alerts;
  league::LoadSettingsList(host(), folders, alerts, "Alerts.tvl");
  franchise.Alerts.setItems(std::move(alerts));

  Frame1.setVisible(false);
  HighButton4.setVisible(false);
  HighButton5.setVisible(false);

  franchise.ShowTeamFigures(franchise.tempList);
  franchise.GetNextWeek();
  Hide();
  franchise.Show();
}

}  // namespace franchise
