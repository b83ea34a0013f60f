// The create-a-team panel: drawing the user's team and starting the
// franchise with it.
#include <algorithm>

#include "franchise/franchise_links.h"
#include "franchise/franchise_screen.h"
#include "franchise/startup.h"
#include "franchise/team_creator.h"
#include "league/player_record.h"
#include "league/team_ratings.h"
#include "store/folders.h"
#include "store/team_file.h"
#include "store/team_league.h"
#include "store/team_name.h"
#include "ui/disabled_while.h"

namespace franchise {
namespace {

// Generated Overall figures lie from 70 to 99; the hotspot gives up after
// this many teams when a possible figure is merely rare.
constexpr int kLowestOverall = 70;
constexpr int kHighestOverall = 99;
constexpr int kMostAttempts = 100000;

std::string PreviewLine(const std::string& record) {
  using league::GetPlayerField;
  return GetPlayerField(record, league::Field::Position) + " - " +
         GetPlayerField(record, league::Field::Name) + " " +
         GetPlayerField(record, league::Field::Overall) + "/" +
         GetPlayerField(record, league::Field::Age);
}

// The two previews of a roster, each in the reverse of the roster order.
std::pair<std::vector<std::string>, std::vector<std::string>> Previews(
    const std::vector<std::string>& roster) {
  std::pair<std::vector<std::string>, std::vector<std::string>> lines;
  for (auto it = roster.rbegin(); it != roster.rend(); ++it) {
    std::string training = league::GetPlayerField(*it, league::Field::Training);
    if (training == "N") lines.first.push_back(PreviewLine(*it));
    if (training == "Y") lines.second.push_back(PreviewLine(*it));
  }
  return lines;
}

// Whether `text` is an Overall a generated team can show: the plain decimal
// form (no blanks, no leading zeros) of a whole number from 70 to 99.
bool IsPossibleOverall(const std::string& text) {
  return text.size() == 2 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
         std::stoi(text) >= kLowestOverall && std::stoi(text) <= kHighestOverall;
}

}  // namespace

void Startup::HighButton7_Click() {
  // The previews fill while the screens run: no second draw meanwhile.
  ui::DisabledWhile busy{&HighButton7, &HighButton6, &Label12};
  GenerateTeam();
}

void Startup::GenerateTeam() {
  franchise::TeamCreator& creator = links_.teamCreator();
  creator.GenTeam();
  const league::TeamRatings& ratings = links_.ratings();
  Label10.setCaption(std::to_string(ratings.TeamOffense));
  Label9.setCaption(std::to_string(ratings.TeamDefense));
  Label8.setCaption(std::to_string(ratings.TeamOverall));
  List1.clear();
  List2.clear();
  auto [lead, training] = Previews(creator.roster());
  for (auto [lines, list] : {std::pair{&lead, &List1}, {&training, &List2}}) {
    for (std::string& line : *lines) {
      list->add(std::move(line));
      host().DoEvents();
    }
  }
}

void Startup::Label12_Click() {
  std::string answer = host().InputBox("Desired overall?");
  if (answer.empty()) return;  // cancelled
  if (!IsPossibleOverall(answer)) {
    ui::Refuse(host(), "No team can have an Overall of \"" + answer + "\". A team's Overall is a " +
                           "whole number from " + std::to_string(kLowestOverall) + " to " +
                           std::to_string(kHighestOverall) + ".");
    return;
  }
  // While teams are drawn, the panel and the start menu start nothing else
  // that draws or saves a team; the close glyph stops the search.
  ui::DisabledWhile busy{&HighButton1, &HighButton4, &HighButton5,
                         &HighButton7, &HighButton6, &Label12};
  for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
    GenerateTeam();
    host().DoEvents();
    if (Label8.caption() == answer || !Frame1.visible()) return;
  }
  ui::Inform(host(), "No team with an Overall of " + answer + " came up in " +
                         std::to_string(kMostAttempts) + " tries; the last one is shown.");
}

void Startup::Label3_Click() { Frame1.setVisible(false); }

std::string Startup::UserTeamProblem(const std::string& name) {
  std::string problem = store::TeamNameProblem(Text1.text(), Text2.text());
  if (!problem.empty()) return problem;
  if (auto ranks = store::LeaguesHolding(links_.folders(), name); !ranks.empty())
    return store::NameTakenProblem(name, ranks.front());
  const std::vector<std::string>& roster = links_.teamCreator().roster();
  auto [lead, training] = Previews(roster);
  if (roster.empty() || lead != List1.items() || training != List2.items())
    return "Please press \"Generate\" to draw your team first.";
  return "";
}

void Startup::HighButton6_Click() {
  // Saving lets the screens run: nothing on this screen may start meanwhile.
  ui::DisabledWhile busy = LongJob();
  const std::string name = Text1.text() + " " + Text2.text();
  if (std::string problem = UserTeamProblem(name); !problem.empty()) {
    ui::Refuse(host(), problem);
    return;
  }
  // The team enters "Rank F" in one step with the franchise's first save.
  const std::vector<std::string> roster = links_.teamCreator().roster();
  Franchise& franchise = links_.franchise();
  store::FileStep& step = franchise.step();
  if (!step.Write(links_.folders().league("Rank F") / name, store::ListText(host(), roster))) {
    const store::Refusal refusal = *step.refusal();
    step.Discard();
    ui::Refuse(host(), "Your team was not saved: " + store::Describe(links_.folders(), refusal) +
                           ". Nothing has changed.");
    return;
  }

  ShowFranchiseMenu(false);
  Hide();
  if (franchise.StartNew(name, roster, {Label8.caption(), Label10.caption(), Label9.caption()}))
    return;
  // The first save was refused: the panel comes back with the team as drawn.
  ShowFranchiseMenu(true);
  Show();
}

void Startup::ShowFranchiseMenu(bool show) {
  Frame1.setVisible(show);
  HighButton4.setVisible(show);
  HighButton5.setVisible(show);
}

}  // namespace franchise
