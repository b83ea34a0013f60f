// "Begin": one step of the season. In a week it plays the week's eighteen
// fixtures, "Rank F" first; in the "Off Season" it ends the season.
#include <array>

#include "franchise/fixture_table.h"
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/saved_files.h"
#include "franchise/startup.h"
#include "league/lines.h"
#include "league/player_record.h"
#include "league/standings.h"
#include "league/tuning.h"
#include "store/folders.h"
#include "store/team_file.h"
#include "ui/busy_while.h"

namespace franchise {

void Franchise::ForEachFixture(int week, const FixtureVisit& visit) {
  for (std::string_view rank : league::kRanksFToA) {
    // Copies: a visit lets the screens run.
    const std::vector<std::string> teams = leagueList(rank);
    // A league short of teams plays only the fixtures it can fill.
    for (auto [one, two] : FixturesOfWeek(week))
      if (std::max(one, two) < static_cast<int>(teams.size()))
        visit(teams[one], teams[two], rank.back());
  }
}

void Franchise::HighButton1_Click() {
  // A step runs to its end once begun: a further click meanwhile, or a call
  // from a simulation, is dropped.
  if (weekRunning_) return;
  ui::BusyWhile running(weekRunning_);
  // The lineup's questions are asked over the screen as it is: the week
  // buttons grey only once a step actually runs.
  if (!LineupReady()) {
    Command5.setVisible(false);
    return;
  }
  ui::DisabledWhile busy = WeekJob();
  Timer1.setEnabled(true);
  const bool seasonEnds = NextWeek.caption() == "Off Season";
  const std::string step = seasonEnds ? "The season's end" : NextWeek.caption();
  // The season's end changes nothing here but these captions before it
  // commits, the last week's results staying beside them: a refused one puts
  // them back and reads nothing again, so every team and row it found is
  // there for the next "Begin".
  const SavedPosition before = PositionShown(*this);
  if (auto week = WeekNumber(NextWeek.caption()))
    PlayWeek(*week);
  else if (seasonEnds)
    EndSeason();
  else if (NextWeek.caption() == "Draft")
    NextWeek.setCaption("Week 1");
  if (const std::optional<store::Refusal> refused = FinishStep()) {
    // The screens never run ahead of the disk: a simulation stops here, and
    // the player is told once, over the position as it stands.
    Command5.setVisible(false);
    if (refused->unfinished) return links_.StepUnfinished(step, *refused);
    if (seasonEnds) {
      links_.CloseResults();
      ShowPosition(*this, before);
      Show();
    } else {
      GoBack();
    }
    ReportRefused(step + (seasonEnds ? " was not carried out" : " was not played"), *refused);
    return;
  }
  if (!seasonEnds) return;
  // The disk holds the season's end as "Draft", with the final standings:
  // a program ended before the draft's end comes back to the results.
  NextWeek.setCaption("Week 1");
  links_.AllowDraft();
}

void Franchise::PlayWeek(int week) {
  // This week's results take the place of the last week's.
  LooseOrWin.setCaption("");
  Label19.setCaption("");
  // Every roster the fixtures rewrite is staged: a program ended in the
  // midst of the week comes back to its start, nobody trained twice. Once
  // the disk has refused a file, the week cannot be kept: nothing more is
  // played.
  ForEachFixture(week, [this](const std::string& one, const std::string& two, char rank) {
    if (!step_.refusal()) PlayGame(one, two, std::string(1, rank));
  });
  NextWeek.setCaption(week < 10 ? "Week " + std::to_string(week + 1) : "Off Season");
  // Sorted once, after the week: the sort may swap rows level on wins and
  // losses, so the final standings are left as the season's end read them,
  // and as the results screen shows them again after a "Load".
  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string> rows = standings(rank).items();
    league::SortStandings(rows);
    standings(rank).setItems(std::move(rows));
  }
}

void Franchise::EndSeason() {
  SimMode = false;
  Command5.setVisible(false);
  // The moves are staged with the position "Draft" and the final standings:
  // a program ended midway comes back to the off season with nobody moved.
  theOffSeason();
  GiveWay();
}

std::optional<store::Refusal> Franchise::FinishStep() {
  // Trimmed before the commit, so the results saved are those shown.
  TrimAlerts();
  StagePosition(step_);
  std::optional<store::Refusal> refused = step_.Commit();
  Timer1.setEnabled(false);
  Label18.setVisible(false);
  if (refused) return refused;
  ReloadUserRoster();
  GetNextWeek();
  return std::nullopt;
}

void Franchise::GoBack() {
  Show();
  if (!Restore().damaged) return;
  GiveWay();
  links_.startup().Show();
}

bool Franchise::LineupReady() {
  const std::array<int, 6> counts = league::CountPositions(host(), MainList);
  if (std::find(counts.begin(), counts.end(), 0) != counts.end()) {
    ui::Refuse(host(), "You are missing a position!");
    return false;
  }
  if (std::any_of(counts.begin(), counts.end(), [](int count) { return count > 1; }))
    return host().MessageBox(
               "You have too many players on your lineup.\nWould you like to move one to training?",
               ui::Icon::Information, ui::Buttons::YesNo) == ui::Answer::No;
  return true;
}

void Franchise::TrimAlerts() {
  for (int i = Alerts.count() - 1; i >= 0; --i) {
    if (i >= league::kAlertsKept && i < Alerts.count()) Alerts.remove(i);
    host().DoEvents();
  }
}

}  // namespace franchise
