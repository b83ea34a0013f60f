#pragma once
// The results screen: each league's winner and loser, the champion under the
// crown, and the six final standings. The end of a season fills it; its
// "Draft" starts the entry draft.
#include <memory>
#include <vector>

#include "league/season_results.h"
#include "ui/form.h"
#include "ui/pump.h"

namespace draft {

class DraftLinks;

class FResults : public ui::Form {
  // A stand-in for the results' decorative script face.
  static constexpr ui::LabelLook kScript{.pointSize = 12, .bold = true};

 public:
  explicit FResults(DraftLinks& links);

  ui::TabStrip XTab1{*this, "XTab1", {0, 0, 10815, 5655}, {"Results", "Overall Standings"}};

  // "Results": a frame per league with its winner and loser.
  ui::Label Label4{*this, "Label4", {4200, 600, 1215, 255}, "Champion:", resultsTab()};
  ui::Label Champ{*this,        "Champ", {5520, 480, 3735, 495}, "Denver Skeletons",
                  resultsTab(), kScript};
  ui::Picture Image1{*this, "Image1", {3720, 360, 495, 600}, ui::Art::Crown, resultsTab()};
  ui::Frame Frame1{*this, "Frame1", {240, 960, 5055, 1215}, "Rank A", resultsTab()};
  ui::Frame Frame4{*this, "Frame4", {5520, 960, 5055, 1215}, "Rank B", resultsTab()};
  ui::Frame Frame2{*this, "Frame2", {240, 2280, 5055, 1215}, "Rank C", resultsTab()};
  ui::Frame Frame5{*this, "Frame5", {5520, 2280, 5055, 1215}, "Rank D", resultsTab()};
  ui::Frame Frame3{*this, "Frame3", {240, 3600, 5055, 1215}, "Rank E", resultsTab()};
  ui::Frame Frame6{*this, "Frame6", {5520, 3600, 5055, 1215}, "Rank F", resultsTab()};
  ui::Label Label5{*this, "Label5", kWinner, "No one", {&Frame1}, kScript};
  ui::Label Label6{*this, "Label6", kLoser, "No one", {&Frame1}, kScript};
  ui::Label Label16{*this, "Label16", kWinner, "No one", {&Frame4}, kScript};
  ui::Label Label15{*this, "Label15", kLoser, "No one", {&Frame4}, kScript};
  ui::Label Label8{*this, "Label8", kWinner, "No one", {&Frame2}, kScript};
  ui::Label Label7{*this, "Label7", kLoser, "No one", {&Frame2}, kScript};
  ui::Label Label20{*this, "Label20", kWinner, "No one", {&Frame5}, kScript};
  ui::Label Label19{*this, "Label19", kLoser, "No one", {&Frame5}, kScript};
  ui::Label Label12{*this, "Label12", kWinner, "No one", {&Frame3}, kScript};
  ui::Label Label11{*this, "Label11", kLoser, "No one", {&Frame3}, kScript};
  ui::Label Label24{*this, "Label24", kWinner, "No one", {&Frame6}, kScript};
  ui::Label Label23{*this, "Label23", kLoser, "No one", {&Frame6}, kScript};
  ui::Button Command1{*this, "Command1", {4920, 5040, 1095, 375}, "Draft", resultsTab()};

  // "Overall Standings": a frame and list per league.
  ui::Frame Frame7{*this, "Frame7", {360, 600, 2895, 2415}, "Rank A", standingsTab()};
  ui::Frame Frame8{*this, "Frame8", {3960, 600, 2895, 2415}, "Rank B", standingsTab()};
  ui::Frame Frame9{*this, "Frame9", {7440, 600, 2895, 2415}, "Rank C", standingsTab()};
  ui::Frame Frame10{*this, "Frame10", {360, 3120, 2895, 2415}, "Rank D", standingsTab()};
  ui::Frame Frame11{*this, "Frame11", {3960, 3120, 2895, 2415}, "Rank E", standingsTab()};
  ui::Frame Frame12{*this, "Frame12", {7440, 3120, 2895, 2415}, "Rank F", standingsTab()};
  ui::ListBox List1{*this, "List1", kList, {}, {&Frame7}};
  ui::ListBox List2{*this, "List2", kList, {}, {&Frame8}};
  ui::ListBox List3{*this, "List3", kList, {}, {&Frame9}};
  ui::ListBox List4{*this, "List4", kList, {}, {&Frame10}};
  ui::ListBox List5{*this, "List5", kList, {}, {&Frame11}};
  ui::ListBox List6{*this, "List6", kList, {}, {&Frame12}};

  // Writes a season's results in, letting the screens run after each row.
  void Fill(const league::SeasonResults& results, ui::Pump& pump);

  // "Draft": the prospects, then the draft.
  void Command1_Click();

 private:
  static constexpr ui::Rect kWinner{960, 240, 3525, 375};
  static constexpr ui::Rect kLoser{960, 720, 3525, 375};
  static constexpr ui::Rect kList{120, 360, 2535, 1785};
  ui::Parent resultsTab() { return {&XTab1, 0}; }
  ui::Parent standingsTab() { return {&XTab1, 1}; }
  void AddCaptions(ui::Frame& frame);

  // The frames' "Winner:" and "Loser:" headings.
  std::vector<std::unique_ptr<ui::Label>> headings_;
  DraftLinks& links_;
  bool drafting_ = false;
};

}  // namespace draft
