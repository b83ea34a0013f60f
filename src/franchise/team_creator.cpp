#include "franchise/team_creator.h"

#include <algorithm>

#include "league/name_pools.h"
#include "league/player_name.h"
#include "league/player_record.h"
#include "store/settings_file.h"
#include "store/team_file.h"
#include "store/team_league.h"
#include "store/team_name.h"
#include "ui/busy_while.h"
#include "ui/host.h"

namespace franchise {
namespace {

ui::WindowLook Look() {
  ui::WindowLook look;
  look.caption = "Team Creator";
  look.width = 6300;
  look.height = 5370;
  look.titleBar = true;
  look.centred = false;
  look.backColor = TeamCreator::kBack;
  return look;
}

std::vector<std::string> Items(std::span<const std::string_view> pool) {
  return {pool.begin(), pool.end()};
}

}  // namespace

TeamCreator::TeamCreator(ui::Host& host, const store::Folders& folders,
                         league::TeamRatings& ratings)
    : ui::Form(host, "TeamCreator", Look()),
      List2(*this, "List2", {3240, 1800, 2895, 1230}, Items(league::FirstNamePool())),
      List3(*this, "List3", {3240, 3240, 2895, 1230}, Items(league::SurnamePool())),
      folders_(folders),
      ratings_(ratings) {
  Command2.onClick = [this] { Command2_Click(); };
  Command1.onClick = [this] { Command1_Click(); };
}

void TeamCreator::AddPlayer(std::vector<std::string>& roster, const std::string& position,
                            const char* training) {
  const std::string name = league::DrawPlayerName();
  league::CurrentPlayer drawn;
  league::GenPlayer(position, false, drawn);
  roster.push_back(league::PlayerRecordOf(name, position, drawn, training));
  host().DoEvents();
}

// The team is drawn aside and shown whole: another screen may draw a team of
// its own while this one lets the screens run, and the two must not mix.
void TeamCreator::GenTeam() {
  ui::BusyWhile busy(busy_);  // a save may be running around this call
  std::vector<std::string> roster;
  const std::vector<std::string>& positions = List4.items();
  for (const std::string& position : positions) AddPlayer(roster, position, "N");
  for (size_t i = 1; i < positions.size(); ++i) AddPlayer(roster, positions[i], "Y");
  league::RateTeam(host(), roster, ratings_);
  List1.setItems(std::move(roster));
  Label5.setCaption(std::to_string(ratings_.TeamOffense));
  Label6.setCaption(std::to_string(ratings_.TeamDefense));
  Label7.setCaption(std::to_string(ratings_.TeamOverall));
}

void TeamCreator::ShowBeside(ui::Form& startScreen) {
  if (visible()) {
    host().BringToFront(*this);
    return;
  }
  if (!placed_) host().PlaceBeside(*this, startScreen);
  placed_ = true;
  Show();
}

void TeamCreator::Command2_Click() {
  if (!busy_) GenTeam();
}

std::string TeamCreator::SaveProblem(const std::string& name) const {
  const std::string& rank = Combo1.text();
  if (!league::IsLeagueName(rank))
    return "Please choose a league (Rank A to Rank F) to save the team into.";
  if (std::string problem = store::TeamNameProblem(Text1.text(), Text2.text()); !problem.empty())
    return problem;
  // A generated team saved over the franchise's own would throw away the
  // players the user has built up.
  if (name == store::ReadSetting(folders_, "Team"))
    return "\"" + name + "\" is the team of your franchise and cannot be replaced. " +
           "Please choose another city or name.";
  for (std::string_view other : store::LeaguesHolding(folders_, name))
    if (other != rank) return store::NameTakenProblem(name, other);
  return "";
}

bool TeamCreator::MayReplace(const std::string& name) {
  if (store::LeaguesHolding(folders_, name).empty()) return true;
  return host().MessageBox(store::NameTaken(name, Combo1.text()) +
                               " Do you want to replace it with the team shown here?",
                           ui::Icon::Critical, ui::Buttons::YesNo) == ui::Answer::Yes;
}

void TeamCreator::Command1_Click() {
  if (busy_) return;
  const std::string name = Text1.text() + " " + Text2.text();
  if (std::string problem = SaveProblem(name); !problem.empty()) {
    ui::Refuse(host(), problem);
    return;
  }
  // The question and the save both let the screens run.
  ui::BusyWhile busy(busy_);
  if (!MayReplace(name)) return;
  // A failed save keeps the screen, so the generated team is not lost.
  if (!store::SaveList(host(), List1.items(), folders_.league(Combo1.text()) / name)) {
    ui::Refuse(host(), "The team could not be saved.");
    return;
  }
  List1.clear();
  Text1.setText("");
  Text2.setText("");
  Combo1.setText("Choose Rank");
}

}  // namespace franchise
