/*
 * Runs the user's turn in the entry draft on FDraft. pools() pairs each position's list box with
 * its record vector, and PickFrom, OpenPick and AddDraftee all work through those pairs. A turn
 * starts in RetireOrRelease: either a retirement opens the pick at once, or the release screen
 * fills and ReleasePlayer later moves the released player into tempPer and opens the pick.
 * PickFrom then moves the chosen prospect into tempList and ends the turn. The flags
 * waitingForPick_, opening_ and starting_ turn away handlers that the event pumping inside these
 * steps could run out of turn.
 */
#include "draft/draft_screen.h"

#include "draft/departures.h"
#include "draft/draft_lines.h"
#include "draft/draft_links.h"
#include "draft/select_draft_screen.h"
#include "league/lines.h"
#include "league/player_record.h"
#include "league/roster_line.h"
#include "ui/busy_while.h"
#include "ui/disabled_while.h"

namespace draft {

FDraft::FDraft(DraftLinks& links)
    : ui::Form(links.host(), "FDraft", {.caption = "Draft", .width = 7695, .height = 7455}),
      links_(links) {
  Command1.setEnabled(false);
  Command1.onClick = [this] { Command1_Click(); };
  XTab1.onMouseDown = [this] { XTab1_MouseDown(); };
  List1.onDblClick = [this] { List1_DblClick(); };
  List2.onDblClick = [this] { List2_DblClick(); };
  List3.onDblClick = [this] { List3_DblClick(); };
  List4.onDblClick = [this] { List4_DblClick(); };
  List5.onDblClick = [this] { List5_DblClick(); };
  List6.onDblClick = [this] { List6_DblClick(); };
}

// Built on every call. The Pools hold references to this form's members, so a copied Pool still
// edits the real lists, and index i here is the index the List(i+1) double-click passes to
// PickFrom.
std::array<FDraft::Pool, 6> FDraft::pools() {
  return {{{"GO", List1, List1Records},
           {"LD", List2, List2Records},
           {"RD", List3, List3Records},
           {"LF", List4, List4Records},
           {"CF", List5, List5Records},
           {"RF", List6, List6Records}}};
}

// ThePer is a copy, so passing tempPer itself survives the clear. A record whose Position matches
// no pool is dropped without a word.
void FDraft::AddDraftee(std::string ThePer) {
  tempPer.clear();
  const std::string position = league::GetPlayerField(ThePer, league::Field::Position);
  for (Pool& pool : pools()) {
    if (pool.position != position) continue;
    pool.records.push_back(ThePer);
    return RefillLines(pool);
  }
}

// Iterating pool.records directly while DoEvents runs could meet a PickFrom erase that invalidates
// the loop.
void FDraft::RefillLines(Pool& pool) {
  pool.lines.clear();
  league::SortByOverall(pool.records);
  // A copy: the screens run between the lines.
  const std::vector<std::string> records = pool.records;
  for (const std::string& record : records) {
    pool.lines.add(PoolLine(record));
    host().DoEvents();
  }
}

// A click arriving while StartNewSeason is still pumping events returns here instead of starting a
// second season.
void FDraft::Command1_Click() {
  if (starting_) return;
  ui::BusyWhile starting(starting_);
  ui::DisabledWhile busy{&Command1};
  Hide();
  links_.StartNewSeason();
}

void FDraft::XTab1_MouseDown() { host().DragWindow(*this); }

void FDraft::SetPoolsEnabled(bool enabled) {
  for (Pool& pool : pools()) pool.lines.setEnabled(enabled);
}

// Every pool is disabled first, so a position that matches no pool leaves them all disabled.
void FDraft::EnablePositionList(std::string_view position) {
  SetPoolsEnabled(false);
  for (Pool& pool : pools())
    if (pool.position == position) return pool.lines.setEnabled(true);
}

// opening_ stays set for the whole call, so PickFrom ignores double-clicks until the turn has
// opened.
void FDraft::RetireOrRelease() {
  ui::BusyWhile opening(opening_);
  FSelectDraft& release = links_.selectDraft();
  release.List1.clear();
  release.List2.clear();
  if (tempList.empty()) {
    ui::Inform(host(), "Your team has no players, so it makes no pick in this draft.");
    return EndUsersTurn();
  }
  if (auto row = RetirementScan(host(), tempList); row && *row < tempList.size()) {
    // Copied before the erase below, which would otherwise leave retiree dangling.
    const std::string retiree = tempList[*row];
    Events.insertTop(RetirementLine(retiree, CurTeam.caption()));
    tempList.erase(tempList.begin() + static_cast<long>(*row));
    const std::string position = league::GetPlayerField(retiree, league::Field::Position);
    OpenPick(position);
    // No release screen comes: without a word, one live pool looks like a
    // hung draft.
    if (waitingForPick_)
      ui::Inform(host(), league::GetPlayerField(retiree, league::Field::Name) +
                             " has retired. Pick a new " + position + " from the pool.");
    return;
  }
  // The release screen's List1 lines and List2 records are filled row for row in tempList order,
  // so the row it returns indexes tempList.
  const std::vector<std::string> roster = tempList;
  for (const std::string& record : roster) {
    release.List1.add(league::RosterLine(record));
    release.List2.push_back(record);
    host().DoEvents();
  }
  SetPoolsEnabled(false);
  release.Show();
}

// One release per turn: a non-empty tempPer means this turn already released someone.
void FDraft::ReleasePlayer(size_t row) {
  if (!waitingForPick_ || !tempPer.empty() || row >= tempList.size()) return;
  tempPer = tempList[row];
  Events.insertTop(ReleaseLine(tempPer, CurTeam.caption()));
  tempList.erase(tempList.begin() + static_cast<long>(row));
  OpenPick(league::GetPlayerField(tempPer, league::Field::Position));
}

// Ends the turn when the matching pool is empty, and also when no pool matches the position.
void FDraft::OpenPick(std::string_view position) {
  EnablePositionList(position);
  for (Pool& pool : pools()) {
    if (pool.position != position) continue;
    if (!pool.records.empty()) return;
    ui::Inform(host(), "No player is left in the " + std::string(position) +
                           " pool, so your team makes no pick in this draft.");
    return EndUsersTurn();
  }
  ui::Inform(host(),
             "The departing player has no position the draft knows, so your team makes "
             "no pick in this draft.");
  EndUsersTurn();
}

// All pools come back on, and with waitingForPick_ false PickFrom ignores further double-clicks.
void FDraft::EndUsersTurn() {
  SetPoolsEnabled(true);
  waitingForPick_ = false;
}

void FDraft::PickFrom(size_t index) {
  // Only the user's own turn picks, and only once it has opened.
  if (!waitingForPick_ || opening_) return;
  Pool pool = pools()[index];
  const int row = pool.lines.selected();
  if (row < 0 || row >= static_cast<int>(pool.records.size())) return;
  // The question box pumps events, so the turn may have ended while it was open; waitingForPick_
  // is checked again.
  if (host().MessageBox("Add this player to your squad?\n" + pool.lines.item(row),
                        ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes ||
      !waitingForPick_)
    return;
  const std::string record = pool.records[row];
  Events.insertTop(PickLine(record, CurTeam.caption()));
  tempList.push_back(record);
  // Erasing the same row from records and lines keeps them aligned row for row.
  pool.records.erase(pool.records.begin() + row);
  pool.lines.remove(row);
  EndUsersTurn();
}

}  // namespace draft
