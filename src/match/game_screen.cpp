/*
 * Runs one watched match: SetupGame loads both lead lines into the engine, the lineup lists and
 * the rink labels, and each Start click runs the next period on its own timer, one engine step per
 * tick. The engine writes play-by-play to the top of Events and goals into the score captions, and
 * Close hands the result back.
 */
#include "match/game_screen.h"

#include <array>

#include "league/basic_text.h"
#include "league/player_record.h"
#include "ui/host.h"

namespace match {
namespace {

// Which rink label shows the Overall of each position, home and visitor.
struct RinkSpot {
  std::string_view code;
  ui::Label Game::*home;
  ui::Label Game::*visitor;
};
// Home takes the v-prefixed labels and the visitor the h-prefixed ones; the v labels sit on the
// left half of the rink, where the home side plays.
constexpr std::array<RinkSpot, 6> kRinkSpots = {{
    {"GO", &Game::vGoalie, &Game::hGoalie},
    {"LD", &Game::vLDef, &Game::hLDef},
    {"RD", &Game::vRDef, &Game::hRDef},
    {"LF", &Game::vLFor, &Game::hLFor},
    {"CF", &Game::vCenter, &Game::hCenter},
    {"RF", &Game::vRFor, &Game::hRFor},
}};

// The score lives only in the caption text; AddGoal and the end-of-match lines both read it back
// from there.
int Goals(const ui::Label& score) { return league::LeadingInt(score.caption()); }

}  // namespace

std::string GameLine(const std::string& record) {
  using league::GetPlayerField;
  return GetPlayerField(record, league::Field::Position) + " - " +
         GetPlayerField(record, league::Field::Name) + " (" +
         GetPlayerField(record, league::Field::Overall) + ")";
}

Game::Game(ui::Host& host, MatchLinks& links)
    : ui::Form(host, "Game", {.caption = "Form3", .width = 8535, .height = 6135}), links_(links) {
  // Start and Close share one rectangle, so Close starts hidden under Start.
  HighButton2.setVisible(false);

  HighButton1.onClick = [this] { HighButton1_Click(); };
  HighButton2.onClick = [this] { HighButton2_Click(); };
  Label5.onClick = [this] { Label5_Click(); };
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
}

void Game::SetupGame(const std::vector<std::string>& homeList, const std::string& homeName,
                     const std::vector<std::string>& visitorList, const std::string& visitorName) {
  RHome.setCaption(homeName);
  GHome.setCaption(homeName);
  RVisitor.setCaption(visitorName);
  GVisitor.setCaption(visitorName);
  Events.clear();
  XTab1.setCurrent(0);
  Label3.setCaption("0");
  Label4.setCaption("0");
  Line1.clear();
  Line2.clear();
  engine_.ClearLineups();
  LoadSide(homeList, Line1, true);
  LoadSide(visitorList, Line2, false);
  for (ui::ProgressBar* bar : {&Period1, &Period2, &Period3}) bar->setValue(0);
  StopClocks();
  HighButton1.setVisible(true);
  HighButton2.setVisible(false);
  // One stray click must not decide a franchise result: the glyph rests
  // until "Close" hands the final score back.
  Label5.setEnabled(!IsFranchise);
  Show();
}

// Indexed rather than iterated: the screens run after each player, and the
// roster must not be read through a stale iterator if they touch it.
void Game::LoadSide(const std::vector<std::string>& roster, ui::ListBox& lines, bool home) {
  for (size_t i = 0; i < roster.size(); ++i) {
    const std::string& record = roster[i];
    // Only lead-line players enter the engine, the list and the rink; with two players at one
    // position, the later one's Overall stays on the label.
    if (PlaysInMatch(record)) {
      engine_.AddToLineup(home ? 1 : 2, record);
      lines.add(GameLine(record));
      if (ui::Label* label =
              RinkLabel(league::GetPlayerField(record, league::Field::Position), home))
        label->setCaption(league::GetPlayerField(record, league::Field::Overall));
    }
    host().DoEvents();
  }
}

ui::Label* Game::RinkLabel(const std::string& position, bool home) {
  for (const RinkSpot& spot : kRinkSpots)
    if (spot.code == position) return &(this->*(home ? spot.home : spot.visitor));
  return nullptr;
}

void Game::HighButton1_Click() {
  HighButton1.setVisible(false);
  // The bars tell which period comes next: with Period1 at 200 and Period2 at 0 the click starts
  // Timer2, and each period opens with a face-off.
  if (Period1.value() == 0)
    Timer1.setEnabled(true);
  else if (Period1.value() == kPeriodSteps && Period2.value() == 0)
    Timer2.setEnabled(true);
  else if (Period2.value() == kPeriodSteps)
    Timer3.setEnabled(true);
  engine_.FaceOff();
}

void Game::Timer1_Timer() {
  if (!AdvancePeriod(Period1)) EndPeriod(Timer1, "End of the first period!");
}

void Game::Timer2_Timer() {
  if (!AdvancePeriod(Period2)) EndPeriod(Timer2, "End of the second period!");
}

void Game::Timer3_Timer() {
  if (AdvancePeriod(Period3)) return;
  HighButton2.setVisible(true);
  Timer3.setEnabled(false);
  EndOfMatch();
}

// A step runs whole inside one tick and lets no window message in, so a
// click (the close glyph) only ever lands between steps.
bool Game::AdvancePeriod(ui::ProgressBar& bar) {
  // A full bar ends the period on the following tick, so a period takes 201 ticks of 100 ms.
  if (bar.value() == kPeriodSteps) return false;
  bar.setValue(bar.value() + 1);
  engine_.GameTick();
  return true;
}

// The period-end lines go at the bottom, unlike every other line.
void Game::EndPeriod(ui::Timer& clock, const std::string& line) {
  Events.add(line);
  HighButton1.setVisible(true);
  clock.setEnabled(false);
}

void Game::EndOfMatch() {
  // Each insertTop pushes the earlier line down, so the result line ends up above this one.
  Events.insertTop("The match has ended in an amazing battle!");
  const int home = Goals(Label3);
  const int visitor = Goals(Label4);
  // With 3 home and 1 visitor goals the line reads "<home> beat <visitor> 3 to 1".
  if (home > visitor)
    Events.insertTop(GHome.caption() + " beat " + GVisitor.caption() + " " + std::to_string(home) +
                     " to " + std::to_string(visitor));
  else if (visitor > home)
    Events.insertTop(GVisitor.caption() + " beat " + GHome.caption() + " " +
                     std::to_string(visitor) + " to " + std::to_string(home));
  else
    Events.insertTop(GHome.caption() + " tied the game with " + GVisitor.caption() + " at " +
                     std::to_string(home));
}

void Game::AddGoal(int possession) {
  // Possession 1 scores for home (Label3), anything else for the visitor; a caption of "2" becomes
  // "3".
  ui::Label& score = possession == 1 ? Label3 : Label4;
  score.setCaption(std::to_string(Goals(score) + 1));
}

void Game::HighButton2_Click() {
  if (IsFranchise) {
    HandBackToFranchise();
    return;
  }
  links_.ShowStartScreen();
  Hide();
}

// Only an exhibition reaches here: the glyph is inactive during a franchise
// match.
void Game::Label5_Click() {
  StopClocks();
  for (ui::Label* caption : {&GVisitor, &GHome, &Label3, &Label4}) caption->setCaption("");
  engine_.ClearLineups();
  for (ui::ListBox* list : {&Events, &Line1, &Line2}) list->clear();
  HighButton1.setVisible(true);
  HighButton2.setVisible(false);
  links_.ShowStartScreen();
  Hide();
}

void Game::StopClocks() {
  for (ui::Timer* clock : {&Timer1, &Timer2, &Timer3}) clock->setEnabled(false);
}

void Game::HandBackToFranchise() {
  const int home = Goals(Label3);
  const int visitor = Goals(Label4);
  // Scores go home first, visitor second; the result text is then worded from whichever side bears
  // the franchise team's name, and is left unchanged when neither does.
  links_.SetFranchiseScores(home, visitor);
  const std::string team = links_.FranchiseTeamName();
  if (GHome.caption() == team)
    links_.SetLooseOrWin(ResultText(home, visitor));
  else if (GVisitor.caption() == team)
    links_.SetLooseOrWin(ResultText(visitor, home));
  IsFranchise = false;
  links_.ShowFranchiseScreen();
  Hide();
}

}  // namespace match
