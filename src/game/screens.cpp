/*
 * Holds one instance of each game screen, creating it on its accessor's first call and keeping it
 * until the registry itself is destroyed. Every screen gets the host, the folders or the registry
 * itself, so the screens reach each other only through the link calls below, most of which forward
 * to the franchise, results or startup screen and create that screen if it does not exist yet.
 */
#include "game/screens.h"

#include "draft/draft_screen.h"
#include "draft/results_screen.h"
#include "draft/select_draft_screen.h"
#include "franchise/franchise_screen.h"
#include "franchise/player_card.h"
#include "franchise/startup.h"
#include "franchise/team_creator.h"
#include "match/game_screen.h"
#include "match/game_simulation.h"
#include "match/start_game_screen.h"

namespace game {

Screens::Screens(ui::Host& host, store::Folders folders)
    : host_(host), folders_(std::move(folders)) {}

// Defaulted here rather than in the header, where draft::FResults is only declared: destroying its
// unique_ptr needs the complete type. Members go in reverse order, so the screens go before
// ratings_ and folders_.
Screens::~Screens() = default;

franchise::Startup& Screens::startup() {
  if (!startup_) startup_ = std::make_unique<franchise::Startup>(*this);
  return *startup_;
}

franchise::Franchise& Screens::franchise() {
  if (!franchise_) franchise_ = std::make_unique<franchise::Franchise>(*this);
  return *franchise_;
}

franchise::FPlayer& Screens::playerCard() {
  if (!playerCard_) playerCard_ = std::make_unique<franchise::FPlayer>(host_);
  return *playerCard_;
}

franchise::TeamCreator& Screens::teamCreator() {
  // ratings_ is declared before the screen pointers, so the reference handed over here outlives
  // the creator.
  if (!teamCreator_)
    teamCreator_ = std::make_unique<franchise::TeamCreator>(host_, folders_, ratings_);
  return *teamCreator_;
}

match::Game& Screens::game() {
  if (!game_) game_ = std::make_unique<match::Game>(host_, *this);
  return *game_;
}

match::FStartGame& Screens::startGame() {
  // Creating the start screen creates the game screen first, since it is handed game().
  if (!startGame_) startGame_ = std::make_unique<match::FStartGame>(host_, folders_, game(), *this);
  return *startGame_;
}

match::GameSimulation& Screens::simulation() {
  if (!simulation_) simulation_ = std::make_unique<match::GameSimulation>(host_, *this);
  return *simulation_;
}

draft::FResults& Screens::results() {
  if (!results_) results_ = std::make_unique<draft::FResults>(*this);
  return *results_;
}

draft::FDraft& Screens::draftScreen() {
  if (!draft_) draft_ = std::make_unique<draft::FDraft>(*this);
  return *draft_;
}

draft::FSelectDraft& Screens::selectDraft() {
  if (!selectDraft_) selectDraft_ = std::make_unique<draft::FSelectDraft>(*this);
  return *selectDraft_;
}

void Screens::StageNewSeason(store::FileStep& step) { franchise().StageNewSeason(step); }

bool Screens::GoBackToDraft() { return franchise().GoBackToDraft(); }

void Screens::StartNewSeason() { franchise().NewSeason(); }

void Screens::ShowResults(const league::SeasonResults& season) {
  // The draft button stays off from here until AllowDraft turns it on.
  results().Command1.setEnabled(false);
  results().Fill(season, host_);
  results().Show();
}

void Screens::AllowDraft() { results().Command1.setEnabled(true); }

void Screens::CloseResults() { results().Hide(); }

void Screens::StepUnfinished(const std::string& step, const store::Refusal& refusal) {
  // Only screens that exist can be open; none is made just to be hidden.
  for (ui::Form* screen :
       std::initializer_list<ui::Form*>{franchise_.get(), playerCard_.get(), game_.get(),
                                        results_.get(), draft_.get(), selectDraft_.get()})
    if (screen) screen->Hide();
  // The startup screen may be created here for the first time.
  startup().StepUnfinished(step, refusal);
}

void Screens::ShowStartScreen() { startup().Show(); }

void Screens::SetFranchiseScores(int team1Score, int team2Score) {
  franchise().Team1Score = team1Score;
  franchise().Team2Score = team2Score;
}

std::string Screens::FranchiseTeamName() { return franchise().TeamName.caption(); }

void Screens::SetLooseOrWin(const std::string& text) { franchise().LooseOrWin.setCaption(text); }

void Screens::ShowFranchiseScreen() { franchise().Show(); }

}  // namespace game
