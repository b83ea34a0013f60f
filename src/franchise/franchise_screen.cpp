#include "franchise/franchise_screen.h"

#include "franchise/franchise_links.h"
#include "franchise/player_card.h"
#include "franchise/startup.h"
#include "league/player_record.h"
#include "league/roster_line.h"
#include "league/team_ratings.h"
#include "store/team_file.h"

namespace franchise {

Franchise::Franchise(FranchiseLinks& links)
    : ui::Form(links.host(), "Franchise",
               {.caption = "Franchise Mode", .width = 4815, .height = 3990}),
      links_(links),
      step_(links.folders(), links.host()) {
  Command5.setVisible(false);
  Label18.setVisible(false);

  HighButton1.onClick = [this] { HighButton1_Click(); };
  HighButton2.onClick = [this] { HighButton2_Click(); };
  HighButton3.onClick = [this] { HighButton3_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
  Command5.onClick = [this] { Command5_Click(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
  MainRoster.onDblClick = [this] { MainRoster_DblClick(); };
  TrainingRoster.onDblClick = [this] { TrainingRoster_DblClick(); };
  Command6.onClick = [this] { Command6_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  XTab1.onMouseDown = [this] { XTab1_MouseDown(); };
  // The thin strip below the tabs moves the window too, as a player expects.
  onMouseDown = [this] { XTab1_MouseDown(); };
}

// Leagues by letter, "Rank F" first; anything else counts as "Rank F".
static size_t LeagueIndex(std::string_view rank) {
  char letter = rank.empty() ? 'F' : rank.back();
  return letter >= 'A' && letter <= 'F' ? 'F' - letter : 0;
}

std::vector<std::string>& Franchise::leagueList(std::string_view rank) {
  std::vector<std::string>* lists[] = {&RankF, &RankE, &RankD, &RankC, &RankB, &RankA};
  return *lists[LeagueIndex(rank)];
}

ui::ListBox& Franchise::standings(std::string_view rank) {
  ui::ListBox* lists[] = {&StatRankF, &StatRankE, &StatRankD, &StatRankC, &StatRankB, &StatRankA};
  return *lists[LeagueIndex(rank)];
}

void Franchise::FillRosters(const std::vector<std::string>& roster) {
  MainList.clear();
  MainRoster.clear();
  TrainList.clear();
  TrainingRoster.clear();
  for (size_t i = 0; i < roster.size(); ++i) {
    const std::string record = roster[i];  // the roster may change while messages run
    std::string training = league::GetPlayerField(record, league::Field::Training);
    if (training == "N") {
      MainList.push_back(record);
      MainRoster.add(league::RosterLine(record));
    } else if (training == "Y") {
      TrainList.push_back(record);
      TrainingRoster.add(league::RosterLine(record));
    }
    host().DoEvents();
  }
}

void Franchise::ReloadUserRoster() {
  tempList.clear();
  auto teamFile = userTeamFile();
  rosterPartial_ = !teamFile || !store::LoadTeam(host(), tempList, *teamFile);
  FillRosters(tempList);
  ShowTeamFigures(tempList);
}

void Franchise::StageNewSeason(store::FileStep& step) {
  LoadNewTeams();
  NextWeek.setCaption("Week 1");
  StagePosition(step);
}

void Franchise::NewSeason() {
  {
    // No week may start before the new season's save: the save follows
    // with no pause between, and greys the buttons while it writes.
    ui::DisabledWhile busy = WeekJob();
    LoadNewTeams();
    NextWeek.setCaption("Week 1");
    ReloadUserRoster();
    GetNextWeek();
    Show();
  }
  // A refused save leaves the position on screen as the disk holds it: the
  // draft's end has committed it already.
  SaveGame();
}

void Franchise::ShowTeamFigures(const std::vector<std::string>& roster) {
  league::TeamRatings& ratings = links_.ratings();
  league::RateTeam(host(), roster, ratings);
  Label9.setCaption(std::to_string(ratings.TeamOverall));
  Label12.setCaption(std::to_string(ratings.TeamOffense));
  Label15.setCaption(std::to_string(ratings.TeamDefense));
}

ui::DisabledWhile Franchise::WeekJob() {
  return {&HighButton1, &HighButton2, &HighButton3, &Command2, &Command3, &Command4, &Command1};
}

bool Franchise::StartNew(const std::string& name, const std::vector<std::string>& roster,
                         const Figures& figures) {
  {
    // The franchise is shown while it fills; its buttons may not act on the
    // half-built franchise meanwhile.
    ui::DisabledWhile filling = WeekJob();
    Show();
    FillRosters(roster);
    rosterPartial_ = false;
    Label9.setCaption(figures.overall);
    Label12.setCaption(figures.offense);
    Label15.setCaption(figures.defense);
    TeamName.setCaption(name);
    // A new franchise starts from nothing, whatever was played earlier in this run.
    Season.setCaption("0");
    Champion.setCaption("0");
    Alerts.clear();
    LoadNewTeams();
    GenSchedule();
    MyRank.setCaption("Rank F");
    GetNextWeek();
  }
  // The team enters its league with this first save: refused, there is no
  // franchise to show.
  if (SaveGame()) return true;
  GiveWay();
  return false;
}

void Franchise::HighButton2_Click() {
  GiveWay();
  links_.startup().Show();
}

void Franchise::GiveWay() {
  // The card shows a player of this franchise as it stood: it goes with it.
  links_.playerCard().Hide();
  Hide();
}

void Franchise::Command6_Click() { host().Minimise(*this); }

void Franchise::Command1_Click() { NextWeek.setCaption("Off Season"); }

void Franchise::Timer1_Timer() { Label18.setVisible(!Label18.visible()); }

void Franchise::XTab1_MouseDown() { host().DragWindow(*this); }

}  // namespace franchise
