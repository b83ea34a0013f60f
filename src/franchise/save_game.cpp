// Saving the franchise into the settings folder and the user's team file,
// all files in one step.
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/saved_files.h"
#include "store/folders.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "store/team_name.h"
#include "ui/busy_while.h"
#include "ui/disabled_while.h"

namespace franchise {

std::optional<std::filesystem::path> TeamFilePath(const store::Folders& folders,
                                                  const std::string& rank,
                                                  const std::string& team) {
  // Never let an edited name point outside the league folders.
  if (!league::IsLeagueName(rank) || !store::TeamNameProblem(team).empty()) return std::nullopt;
  return folders.league(rank) / team;
}

std::optional<std::filesystem::path> Franchise::userTeamFile() const {
  return TeamFilePath(links_.folders(), MyRank.caption(), TeamName.caption());
}

bool Franchise::StageLines(const std::vector<std::string>& lead,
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
  return !rosterPartial_ && teamFile && StageList(tempList, *teamFile);
}

void Franchise::HighButton3_Click() { SaveGame(); }

void Franchise::SaveGame() {
  // A second save in the midst of one would refill tempList under it, and a
  // week must not play in the midst of a save, nor a save start in the
  // midst of a week's lineup check.
  if (saving_ || weekRunning_) return;
  ui::BusyWhile saving(saving_);
  std::vector<std::string> failed;
  {
    ui::DisabledWhile busy = WeekJob();
    failed = WriteFranchise();
  }
  // The box stands over the screen as it is: nothing runs behind it.
  if (failed.empty())
    ui::Inform(host(), "File saved!");
  else
    ReportUnsaved(failed);
}

std::vector<std::string> Franchise::WriteFranchise() {
  // The lines first: they are copied as they stand before the screens run.
  std::vector<std::string> failed;
  if (!StageLines(MainList, TrainList)) failed.push_back("the team file of " + TeamName.caption());
  for (std::string& name : StagePosition()) failed.push_back(std::move(name));
  return CommitStep(std::move(failed));
}

std::vector<std::string> Franchise::StagePosition() {
  const store::Folders& folders = links_.folders();
  std::vector<std::string> failed;
  std::vector<store::Setting> settings;
  for (const SavedCaption& saved : kSavedCaptions)
    settings.emplace_back(saved.key, (this->*saved.label).caption());
  const std::optional<std::string> text = store::SettingsText(folders, settings);
  if (!text || !step_.Write(store::SettingsFile(folders), *text)) failed.push_back("settings.tvl");
  for (std::string_view rank : league::kRanksFToA) {
    std::string file = StandingsFile(rank);
    if (!StageList(standings(rank).items(), folders.settings() / file))
      failed.push_back(std::move(file));
  }
  if (!StageList(Alerts.items(), folders.settings() / "Alerts.tvl")) failed.push_back("Alerts.tvl");
  return failed;
}

bool Franchise::StageList(const std::vector<std::string>& list, const std::filesystem::path& file) {
  return step_.Write(file, store::ListText(host(), list));
}

std::vector<std::string> Franchise::CommitStep(std::vector<std::string> failed) {
  for (const std::filesystem::path& file : step_.Commit())
    failed.push_back(ShownName(links_.folders(), file));
  return failed;
}

void Franchise::ReportUnsaved(const std::vector<std::string>& failed) {
  if (failed.empty()) return;
  std::string text = "The franchise could not be saved completely. Not written:";
  for (const std::string& name : failed) text += "\n" + name;
  ui::Refuse(host(), text);
}

}  // namespace franchise
