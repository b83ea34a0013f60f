// Moving players between the lead line and the training line, and opening
// the player card from either list.
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/player_card.h"
#include "league/player_record.h"
#include "ui/host.h"

namespace franchise {

void Franchise::Command3_Click() {
  MovePlayer(MainRoster, MainList, TrainingRoster, TrainList, "Y");
}

void Franchise::Command4_Click() {
  MovePlayer(TrainingRoster, TrainList, MainRoster, MainList, "N");
}

// The selected player of one line becomes the last of the other, with his
// Training flag set to `training`. The team file is written first: the
// lists change only once it holds the move, so a move that could not be
// written is not shown as made (the next week would quietly undo it).
void Franchise::MovePlayer(ui::ListBox& fromRoster, std::vector<std::string>& fromList,
                           ui::ListBox& toRoster, std::vector<std::string>& toList,
                           std::string_view training) {
  const int k = fromRoster.selected();
  if (k < 0 || k >= static_cast<int>(fromList.size())) return;
  // Writing lets the screens run: no second move, week or save meanwhile.
  ui::DisabledWhile moving = WeekJob();
  std::vector<std::string> from = fromList;
  std::vector<std::string> to = toList;
  to.push_back(league::UpdatePlayerField(from[k], league::Field::Training, training));
  from.erase(from.begin() + k);
  const bool toTraining = training == "Y";
  const bool staged = StageLines(toTraining ? from : to, toTraining ? to : from);
  if (const std::optional<store::Refusal> refused = step_.Commit()) {
    if (refused->unfinished) return links_.StepUnfinished("The player's move", *refused);
    ReportRefused("The player was not moved", *refused);
    return;
  }
  if (!staged) {
    ui::Refuse(host(), "Your team file could not be written, so the player stays where he was.");
    return;
  }
  toRoster.add(fromRoster.item(k));
  fromRoster.remove(k);
  fromList = std::move(from);
  toList = std::move(to);
}

void Franchise::MainRoster_DblClick() { ShowPlayerCard(MainRoster, MainList); }

void Franchise::TrainingRoster_DblClick() { ShowPlayerCard(TrainingRoster, TrainList); }

void Franchise::ShowPlayerCard(const ui::ListBox& roster, const std::vector<std::string>& records) {
  const int k = roster.selected();
  if (k < 0 || k >= static_cast<int>(records.size())) return;  // no player picked: no card
  links_.playerCard().ShowPlayer(records[k]);
}

}  // namespace franchise
