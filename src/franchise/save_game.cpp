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
  return !rosterPartial_ && teamFile && StageList(step_, tempList, *teamFile);
}

void Franchise::HighButton3_Click() { SaveGame(); }

bool Franchise::SaveGame() {
  // A second save in the midst of one would refill tempList under it, and a
  // week must not play in the midst of a save, nor a save start in the
  // midst of a week's lineup check.
  if (saving_ || weekRunning_) return false;
  ui::BusyWhile saving(saving_);
  bool linesStaged = false;
  std::optional<store::Refusal> refused;
  {
    ui::DisabledWhile busy = WeekJob();
    // The lines first: they are copied as they stand before the screens run.
    linesStaged = StageLines(MainList, TrainList);
    StagePosition(step_);
    refused = step_.Commit();
  }
  // Kept on disk, it is the position the next "Load" finishes and shows.
  if (refused && refused->unfinished) {
    links_.StepUnfinished("The save", *refused);
    return true;
  }
  // The boxes stand over the screen as it is: nothing runs behind them. The
  // screen already shows the position on disk, which every step commits.
  if (refused) {
    ReportRefused("The franchise was not saved", *refused);
    return false;
  }
  // A roster that was not read whole is left out on purpose, not refused:
  // the rest of the franchise is saved without it.
  if (linesStaged)
    ui::Inform(host(), "File saved!");
  else
    ui::Refuse(host(),
               "The franchise could not be saved completely. Not written:\nthe team file of " +
                   TeamName.caption());
  return true;
}

void Franchise::StagePosition(store::FileStep& step) {
  const store::Folders& folders = links_.folders();
  std::vector<store::Setting> settings;
  for (const SavedCaption& saved : kSavedCaptions)
    settings.emplace_back(saved.key, (this->*saved.label).caption());
  if (const std::optional<std::string> text = store::SettingsText(folders, settings))
    step.Write(store::SettingsFile(folders), *text);
  else
    step.Refuse(store::SettingsFile(folders),
                "it cannot be read, and the settings it holds would be lost");
  for (std::string_view rank : league::kRanksFToA)
    StageList(step, standings(rank).items(), folders.settings() / StandingsFile(rank));
  StageList(step, Alerts.items(), folders.settings() / "Alerts.tvl");
}

bool Franchise::StageList(store::FileStep& step, const std::vector<std::string>& list,
                          const std::filesystem::path& file) {
  return step.Write(file, store::ListText(host(), list));
}

void Franchise::ReportRefused(const std::string& undone, const store::Refusal& refusal) {
  ui::Refuse(host(),
             undone + ": " + store::Describe(links_.folders(), refusal) + ". Nothing has changed.");
}

}  // namespace franchise
