// "Begin": one step of the season. In a week it plays the week's eighteen
// fixtures, "Rank F" first; in the "Off Season" it ends the season.
#include <array>

#include "franchise/fixture_table.h"
#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "league/folders.h"
#include "league/lines.h"
#include "league/player_record.h"
#include "league/standings.h"
#include "league/team_file.h"
#include "league/tuning.h"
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
  // from a simulation, is dropped, and no week button acts until it ends.
  if (weekRunning_) return;
  ui::BusyWhile running(weekRunning_);
  ui::DisabledWhile busy = WeekJob();
  if (!LineupReady()) {
    Command5.setVisible(false);
    return;
  }
  Timer1.setEnabled(true);
  LooseOrWin.setCaption("");
  Label19.setCaption("");

  const bool seasonEnds = NextWeek.caption() == "Off Season";
  if (auto week = WeekNumber(NextWeek.caption())) {
    ForEachFixture(*week, [this](const std::string& one, const std::string& two, char rank) {
      PlayGame(one, two, std::string(1, rank));
    });
    NextWeek.setCaption(*week < 10 ? "Week " + std::to_string(*week + 1) : "Off Season");
  } else if (seasonEnds) {
    SimMode = false;
    Command5.setVisible(false);
    // Saved before any team moves: a program ended midway comes back to the
    // off season with its final standings and finishes it, each team moving
    // once, instead of an older week beside leagues already changed.
    ReportUnsaved(WriteFranchise());
    theOffSeason();
    Hide();
  }
  if (NextWeek.caption() == "Draft") NextWeek.setCaption("Week 1");

  for (std::string_view rank : league::kRanksFToA) {
    std::vector<std::string> rows = standings(rank).items();
    league::SortStandings(rows);
    standings(rank).setItems(std::move(rows));
  }
  if (seasonEnds) {
    // The teams have moved: the league lists follow them now, so the
    // position saved below is one a later "Load" can continue from.
    LoadNewTeams();
  }
  ReloadUserRoster();
  Timer1.setEnabled(false);
  Label18.setVisible(false);
  TrimAlerts();
  GetNextWeek();
  if (seasonEnds) {
    // Saved at once, so a program ended before the next season's save
    // cannot end this season a second time.
    ReportUnsaved(WriteFranchise());
    links_.AllowDraft();
  }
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
