// "Draft" on the results screen: twenty new prospects for every position,
// then the draft.
#include "draft/draft_links.h"
#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "league/player_name.h"
#include "league/player_record.h"
#include "ui/busy_while.h"
#include "ui/disabled_while.h"
#include "ui/host.h"

namespace draft {

void FDraft::FillPools() {
  constexpr int kProspects = 20;
  Events.clear();
  for (Pool& pool : pools()) {
    pool.lines.clear();
    pool.records.clear();
    for (int i = 0; i < kProspects; ++i) {
      const std::string name = league::DrawPlayerName();
      league::CurrentPlayer drawn;
      league::GenPlayer(pool.position, true, drawn);
      pool.records.push_back(league::PlayerRecordOf(name, pool.position, drawn, "N"));
      host().DoEvents();
    }
  }
  for (Pool& pool : pools()) RefillLines(pool);
}

void FResults::Command1_Click() {
  if (drafting_) return;
  ui::BusyWhile drafting(drafting_);
  ui::DisabledWhile busy{&Command1};
  FDraft& draft = links_.draftScreen();
  draft.FillPools();
  draft.Show();
  Hide();
  const std::optional<store::Refusal> refused = draft.RunDraft();
  if (!refused) return;
  // Kept on disk: the release and the pick are the next "Load"'s to finish.
  if (refused->unfinished) return links_.StepUnfinished("The draft", *refused);
  // Nothing of the draft reached the disk: back to this screen as the disk
  // holds it, from which the draft can be run again.
  draft.Hide();
  const bool again = links_.GoBackToDraft();
  ui::Refuse(host(), "The draft was not saved: " + store::Describe(links_.folders(), *refused) +
                         ". The teams are as they were before it" +
                         (again ? "; press \"Draft\" to run it again." : "."));
}

}  // namespace draft
