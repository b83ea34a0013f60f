#pragma once
// The draft screen: the six prospect pools, the league and team on the
// clock, the history of the draft and "New Season". The draft itself runs
// here, league by league, and waits for the user's release and pick.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_step.h"
#include "ui/form.h"

namespace draft {

class DraftLinks;

class FDraft : public ui::Form {
 public:
  explicit FDraft(DraftLinks& links);

  ui::TabStrip XTab1{*this, "XTab1", {0, 0, 7695, 7455}, {"Draft"}};
  ui::Label Label1{*this, "Label1", {240, 360, 1095, 255}, "Current Rank:", page()};
  ui::Label CurRank{*this, "CurRank", {1320, 360, 2055, 255}, "Rank F", page()};
  ui::Label Label2{*this, "Label2", {240, 600, 1095, 255}, "Current Team:", page()};
  ui::Label CurTeam{*this, "CurTeam", {1320, 600, 2055, 255}, "No one", page()};
  ui::Label Label4{*this,
                   "Label4",
                   {240, 1080, 7215, 255},
                   "Goalies" + std::string(56, ' ') + "Left Defenders" + std::string(39, ' ') +
                       "Right Defenders",
                   page()};
  ui::ListBox List1{*this, "List1", {240, 1320, 2415, 1980}, {}, page()};
  ui::ListBox List2{*this, "List2", {2880, 1320, 2175, 1980}, {}, page()};
  ui::ListBox List3{*this, "List3", {5280, 1320, 2175, 1980}, {}, page()};
  ui::Label Label6{*this,
                   "Label6",
                   {240, 3360, 7215, 255},
                   "Left Forwards" + std::string(47, ' ') + "Center Forwards" +
                       std::string(36, ' ') + "Right Forwards",
                   page()};
  ui::ListBox List4{*this, "List4", {240, 3600, 2415, 1980}, {}, page()};
  ui::ListBox List5{*this, "List5", {2880, 3600, 2175, 1980}, {}, page()};
  ui::ListBox List6{*this, "List6", {5280, 3600, 2175, 1980}, {}, page()};
  ui::Label Label5{*this, "Label5", {240, 5640, 2775, 255}, "History:", page()};
  ui::ListBox Events{*this, "Events", {240, 6000, 7215, 810}, {}, page()};
  ui::Button Command1{*this, "Command1", {3480, 6960, 1095, 375}, "New Season", page()};

  // The records behind each pool's lines, row for row, best first.
  std::vector<std::string> List1Records, List2Records, List3Records, List4Records, List5Records,
      List6Records;
  // The roster of the team on the clock.
  std::vector<std::string> tempList;
  // The player the team on the clock released, back into his pool when the
  // turn ends.
  std::string tempPer;

  // One pool: its position, its lines and its records.
  struct Pool {
    std::string_view position;
    ui::ListBox& lines;
    std::vector<std::string>& records;
  };
  // The six pools: "GO", "LD", "RD", "LF", "CF", "RF", the order of
  // league::kPositions.
  std::array<Pool, 6> pools();

  // Fills every pool with twenty new prospects, best first.
  void FillPools();
  // The whole draft, "Rank A" first, each league's last listed team first.
  // Gives the refusal when the disk refused a file of it: the draft then
  // stops at once and changes nothing, so it can be run again.
  std::optional<store::Refusal> RunDraft();
  // Puts a released player back into his pool, in Overall order.
  void AddDraftee(std::string ThePer);
  // The user releases row `row` of the roster (the release screen's choice).
  void ReleasePlayer(size_t row);
  bool WaitingForPick() const { return waitingForPick_; }

  void Command1_Click();
  void XTab1_MouseDown();
  void List1_DblClick() { PickFrom(0); }
  void List2_DblClick() { PickFrom(1); }
  void List3_DblClick() { PickFrom(2); }
  void List4_DblClick() { PickFrom(3); }
  void List5_DblClick() { PickFrom(4); }
  void List6_DblClick() { PickFrom(5); }

 private:
  ui::Parent page() { return {&XTab1, 0}; }
  void ComputerTurn();
  void UsersTurn();
  // The user's turn begins: a retirement, or the release screen.
  void RetireOrRelease();
  // Only the pool of `position` takes a pick; none when no pool matches.
  void EnablePositionList(std::string_view position);
  // Opens the pick at the departed player's position, or ends the user's
  // turn with a word when there is nothing to pick from.
  void OpenPick(std::string_view position);
  void EndUsersTurn();
  void SetPoolsEnabled(bool enabled);
  // Sorts the pool's records best first and lists them again, line for
  // record, letting the screens run after each line.
  void RefillLines(Pool& pool);
  void PickFrom(size_t pool);

  DraftLinks& links_;
  bool waitingForPick_ = false;
  bool opening_ = false;   // the user's turn is still opening
  bool starting_ = false;  // "New Season" running
};

}  // namespace draft
