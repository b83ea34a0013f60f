/*
 * Drives the game's screens as a user would: starting or loading a franchise, and stepping weeks
 * with one player per position on the lead line. It runs the draft by queueing a host action that
 * re-queues itself and answers the user's release and pick. Those answers run only when the draft
 * pumps the host during the results screen's click. drafting_ ends the chain once that click
 * returns.
 */
#include "season_player.h"

#include <algorithm>
#include <array>

#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "draft/select_draft_screen.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "league/player_record.h"
#include "store/folders.h"

namespace test {
namespace {

using league::Field;

// The six position codes, in the order the lead line is checked.
constexpr std::array<const char*, 6> kPositions = {"GO", "LD", "RD", "RF", "CF", "LF"};

int CountAt(const std::vector<std::string>& line, const char* position) {
  return static_cast<int>(std::count_if(line.begin(), line.end(), [&](const std::string& record) {
    return league::GetPlayerField(record, Field::Position) == position;
  }));
}

int RowAt(const std::vector<std::string>& line, const char* position) {
  for (size_t i = 0; i < line.size(); ++i)
    if (league::GetPlayerField(line[i], Field::Position) == position) return static_cast<int>(i);
  // Returns -1 when no row holds the position.
  return -1;
}

}  // namespace

void SeasonPlayer::StartNew() {
  franchise::Startup& startup = screens_.startup();
  startup.Show();
  if (!startup.HighButton4.visible()) startup.HighButton2.click();
  host_.answers.push_back(ui::Answer::Yes);  // used only when a league stands already
  startup.HighButton4.click();
  // The answers are cleared after "New", so an unused Yes cannot answer a later box.
  host_.answers.clear();
  startup.HighButton7.click();
  startup.HighButton6.click();
}

void SeasonPlayer::Load() {
  franchise::Startup& startup = screens_.startup();
  startup.Show();
  startup.HighButton5_Click();
}

void SeasonPlayer::KeepLineupWhole() {
  franchise::Franchise& screen = screens_.franchise();
  for (const char* position : kPositions) {
    // MainList is read again on each pass, so the loop clicks Command3 until at most one player
    // holds the position.
    while (CountAt(screen.MainList, position) > 1) {
      screen.MainRoster.setSelected(RowAt(screen.MainList, position));
      screen.Command3_Click();
    }
    // An empty position is filled only when the training line has a player for it; otherwise it
    // stays empty.
    if (CountAt(screen.MainList, position) == 0 && RowAt(screen.TrainList, position) >= 0) {
      screen.TrainingRoster.setSelected(RowAt(screen.TrainList, position));
      screen.Command4_Click();
    }
  }
}

bool SeasonPlayer::Step() {
  franchise::Franchise& screen = screens_.franchise();
  KeepLineupWhole();
  screen.SimMode = true;
  const std::string week = screen.NextWeek.caption();
  // An unchanged week caption after the click means the step did not advance.
  screen.HighButton1.click();
  return screen.NextWeek.caption() != week;
}

void SeasonPlayer::AnswerUsersTurn() {
  host_.Queue([this] {
    // Once Draft's click has returned, the action ends without queueing another, which stops the
    // chain.
    if (!drafting_) return;
    draft::FDraft& draft = screens_.draftScreen();
    draft::FSelectDraft& release = screens_.selectDraft();
    auto pools = draft.pools();
    auto open = std::count_if(pools.begin(), pools.end(),
                              [](const auto& pool) { return pool.lines.enabled(); });
    // The row chosen from List2's records is selected in List1 and double-clicked, with Yes queued
    // for the box that follows.
    if (release.visible()) {
      host_.answers.push_back(ui::Answer::Yes);
      release.List1.setSelected(WeakestLeadPlayer(release.List2));
      release.List1_DblClick();
    } else if (draft.WaitingForPick() && open == 1) {
      auto pool = std::find_if(pools.begin(), pools.end(),
                               [](const auto& one) { return one.lines.enabled(); });
      host_.answers.push_back(ui::Answer::Yes);
      pool->lines.setSelected(0);
      pool->lines.dblClick();
    }
    // Each run queues the next, so one answering action waits in the queue at every step of the
    // draft.
    AnswerUsersTurn();
  });
}

void SeasonPlayer::Draft() {
  drafting_ = true;
  AnswerUsersTurn();
  screens_.results().Command1.click();
  drafting_ = false;
  // Leftover actions and answers are cleared so they cannot act on later screens.
  host_.actions.clear();
  host_.answers.clear();
}

void SeasonPlayer::NewSeason() {
  screens_.draftScreen().Command1.click();
  // Boxes are cleared so a test sees only the new season's boxes.
  host_.boxes.clear();
}

// Only rows whose Training field is "N" count. The lowest Overall among them wins, and the
// earliest wins a tie because < is strict: overalls 70, 65, 65 give row 1.
int WeakestLeadPlayer(const std::vector<std::string>& records) {
  int row = -1;
  for (int i = 0; i < static_cast<int>(records.size()); ++i)
    if (league::GetPlayerField(records[i], Field::Training) == "N" &&
        (row < 0 || league::PlayerNumber(records[i], Field::Overall) <
                        league::PlayerNumber(records[row], Field::Overall)))
      row = i;
  // Row stays -1 when no row qualifies, and max turns that into 0.
  return std::max(row, 0);
}

}  // namespace test
