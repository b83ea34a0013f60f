// The draft: every team, "Rank A" first and each league's last listed team
// first, loses one player and fills what it lacks from the pools, with a
// pause of a second so the player can follow.
#include <array>

#include "draft/departures.h"
#include "draft/draft_lines.h"
#include "draft/draft_links.h"
#include "draft/draft_screen.h"
#include "league/delay.h"
#include "league/lines.h"
#include "league/player_record.h"
#include "league/tuning.h"
#include "store/file_step.h"
#include "store/folders.h"
#include "store/team_file.h"
#include "ui/busy_while.h"

namespace draft {

std::optional<store::Refusal> FDraft::RunDraft() {
  Command1.setEnabled(false);
  waitingForPick_ = false;
  // Every roster of the draft is staged and reaches the disk as a whole at
  // its end, with the next season's position: a program ended midway finds
  // the season's end as it was before the draft, and runs the draft again.
  store::FileStep draft(links_.folders(), host());
  for (std::string_view rank : league::kRanksAToF) {
    CurRank.setCaption(std::string(rank));
    const std::filesystem::path folder = links_.folders().league(rank);
    const std::vector<std::string> teams = ui::ListFiles(folder);
    for (size_t index = teams.size(); index-- > 0;) {
      tempList.clear();
      tempPer.clear();
      league::Delay(host(), league::kDraftPause);
      CurTeam.setCaption(teams[index]);
      // A file that cannot be read takes no turn: it must never be replaced
      // by a roster of picks.
      if (!store::LoadTeam(host(), tempList, folder / teams[index])) continue;
      if (CurTeam.caption() == links_.FranchiseTeamName())
        UsersTurn();
      else
        ComputerTurn();
      // A team whose roster cannot be kept leaves the draft undone: its
      // released player must not go back into a pool while it keeps him.
      if (!draft.Write(folder / teams[index], store::ListText(host(), tempList)))
        return draft.refusal();
      if (!tempPer.empty()) AddDraftee(tempPer);
      league::Delay(host(), league::kDraftPause);
      host().DoEvents();
    }
  }
  links_.StageNewSeason(draft);
  if (std::optional<store::Refusal> refused = draft.Commit()) return refused;
  Command1.setEnabled(true);
  return std::nullopt;
}

void FDraft::ComputerTurn() {
  const std::string team = CurTeam.caption();
  std::string departedTraining = "N";  // a team that loses nobody picks for its lead line
  if (auto row = RetirementScan(host(), tempList); row && *row < tempList.size()) {
    departedTraining = league::GetPlayerField(tempList[*row], league::Field::Training);
    Events.insertTop(RetirementLine(tempList[*row], team));
    tempList.erase(tempList.begin() + static_cast<long>(*row));
  } else if (auto row = ReleaseRow(host(), tempList); row && *row < tempList.size()) {
    departedTraining = league::GetPlayerField(tempList[*row], league::Field::Training);
    tempPer = tempList[*row];
    Events.insertTop(ReleaseLine(tempPer, team));
    tempList.erase(tempList.begin() + static_cast<long>(*row));
  }
  league::Delay(host(), league::kDraftPause);

  const std::array<int, 6> counts = league::CountPositions(host(), tempList);
  const std::array<Pool, 6> all = pools();  // in the order of the counts
  // A goalie when there is none, a skater where there are fewer than two:
  // one pick each, the best left in the pool.
  for (size_t k = 0; k < all.size(); ++k) {
    const Pool& pool = all[k];
    if (counts[k] >= (pool.position == "GO" ? 1 : 2)) continue;
    if (pool.records.empty()) {
      Events.insertTop(team + " found no " + std::string(pool.position) + " left to add.");
      continue;
    }
    const std::string record = pool.records.front();
    tempList.push_back(
        league::UpdatePlayerField(record, league::Field::Training, departedTraining));
    Events.insertTop(PickLine(record, team));
    pool.records.erase(pool.records.begin());
    pool.lines.remove(0);
  }
}

void FDraft::UsersTurn() {
  waitingForPick_ = true;
  RetireOrRelease();
  host().DoEvents();
  host().WaitUntil([this] { return !waitingForPick_; });
}

}  // namespace draft
