/*
 * Builds and fills the season results screen. The constructor adds "Winner:" and "Loser:" headings
 * to each league frame. Fill writes one league per index, Rank A to Rank F, into the winner and
 * loser labels and the standings lists.
 */
#include "draft/results_screen.h"

#include "draft/draft_links.h"

namespace draft {

FResults::FResults(DraftLinks& links)
    : ui::Form(links.host(), "FResults", {.caption = "Results", .width = 10815, .height = 5655}),
      links_(links) {
  Command1.onClick = [this] { Command1_Click(); };
  for (ui::Frame* frame : {&Frame1, &Frame4, &Frame2, &Frame5, &Frame3, &Frame6})
    AddCaptions(*frame);
}

// The headings are owned by headings_, so they live as long as the form, and every frame gets the
// same positions.
void FResults::AddCaptions(ui::Frame& frame) {
  headings_.push_back(std::make_unique<ui::Label>(*this, "", ui::Rect{240, 240, 855, 255},
                                                  "Winner:", ui::Parent{&frame}));
  headings_.push_back(std::make_unique<ui::Label>(*this, "", ui::Rect{240, 720, 615, 255},
                                                  "Loser:", ui::Parent{&frame}));
}

// Index i is league i. For example, i = 1 is Rank B: Label16 and Label15 in Frame4, with List2 in
// Frame8.
void FResults::Fill(const league::SeasonResults& results, ui::Pump& pump) {
  ui::Label* winners[] = {&Label5, &Label16, &Label8, &Label20, &Label12, &Label24};
  ui::Label* losers[] = {&Label6, &Label15, &Label7, &Label19, &Label11, &Label23};
  ui::ListBox* lists[] = {&List1, &List2, &List3, &List4, &List5, &List6};
  // Where nobody changed places, the screen says so in its own words.
  auto named = [](const std::string& team) { return team.empty() ? "No one" : team; };
  for (size_t i = 0; i < 6; ++i) {
    winners[i]->setCaption(named(results.winners[i]));
    losers[i]->setCaption(named(results.losers[i]));
  }
  Champ.setCaption(named(results.champion));
  for (size_t i = 0; i < 6; ++i) {
    lists[i]->clear();
    for (const std::string& row : results.standings[i]) {
      lists[i]->add(row);
      pump.DoEvents();
    }
  }
}

}  // namespace draft
