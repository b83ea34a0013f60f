#pragma once
// The match screen: the two lead lines, the rink with each player's Overall
// at his place, the score, the three period bars and the running
// play-by-play. The user starts each period; a 100 ms clock makes one engine
// step per tick. It serves the exhibition game and the user's franchise
// fixtures, and owns the live match state for the program's run.
#include <string>
#include <vector>

#include "match/match_engine.h"
#include "match/match_links.h"
#include "ui/form.h"

namespace match {

// The line a lineup list shows for a player: "CF - John Johnson (85)".
std::string GameLine(const std::string& record);

class Game : public ui::Form, private MatchOutput {
 public:
  Game(ui::Host& host, MatchLinks& links);

  static constexpr int kPeriodSteps = 200;

  ui::TabStrip XTab1{*this, "XTab1", {0, 0, 8535, 6135}, {"Roster", "Game"}};

  // "Roster": each club's lead line under its name, home on the left.
  ui::Label RHome{*this, "RHome", {240, 600, 3255, 255}, "", rosterTab()};
  ui::Label RVisitor{*this, "RVisitor", {5040, 600, 3255, 255}, "", rosterTab()};
  ui::Frame Frame1{*this, "Frame1", {240, 960, 3915, 4920}, "", rosterTab()};
  ui::ListBox Line1{*this, "Line1", {120, 240, 3675, 4560}, {}, {&Frame1}};
  ui::Frame Frame3{*this, "Frame3", {4380, 960, 3915, 4920}, "", rosterTab()};
  ui::ListBox Line2{*this, "Line2", {120, 240, 3675, 4560}, {}, {&Frame3}};

  // "Game", from top to bottom: headings with the scores, the clubs' names,
  // the period bars, the rink and the play-by-play.
  ui::Label Label1{*this, "Label1", {240, 480, 735, 255}, "Home:", gameTab()};
  ui::Label Label3{*this, "Label3", {1080, 480, 495, 255}, "0", gameTab()};
  ui::Label GHome{*this, "GHome", {240, 780, 3255, 255}, "", gameTab()};
  ui::Label Label2{*this, "Label2", {5040, 480, 735, 255}, "Visitor:", gameTab()};
  ui::Label Label4{*this, "Label4", {5880, 480, 495, 255}, "0", gameTab()};
  ui::Label GVisitor{*this, "GVisitor", {5040, 780, 3255, 255}, "", gameTab()};
  ui::ProgressBar Period1{*this, "Period1", {510, 1140, 2415, 240}, 0, kPeriodSteps, gameTab()};
  ui::ProgressBar Period2{*this, "Period2", {3060, 1140, 2415, 240}, 0, kPeriodSteps, gameTab()};
  ui::ProgressBar Period3{*this, "Period3", {5610, 1140, 2415, 240}, 0, kPeriodSteps, gameTab()};
  ui::Picture Picture1{*this, "Picture1", {510, 1440, 7515, 4035}, ui::Art::Rink, gameTab()};
  // The home side plays from the left goal, the visitor from the right.
  ui::Label vGoalie{*this, "vGoalie", {420, 1890, 315, 255}, "00", {&Picture1}};
  ui::Label vLDef{*this, "vLDef", {1560, 1140, 315, 255}, "00", {&Picture1}};
  ui::Label vRDef{*this, "vRDef", {1560, 2640, 315, 255}, "00", {&Picture1}};
  ui::Label vLFor{*this, "vLFor", {3000, 600, 315, 255}, "00", {&Picture1}};
  ui::Label vCenter{*this, "vCenter", {3000, 1890, 315, 255}, "00", {&Picture1}};
  ui::Label vRFor{*this, "vRFor", {3000, 3180, 315, 255}, "00", {&Picture1}};
  ui::Label hGoalie{*this, "hGoalie", {6780, 1890, 315, 255}, "00", {&Picture1}};
  ui::Label hRDef{*this, "hRDef", {5640, 1140, 315, 255}, "00", {&Picture1}};
  ui::Label hLDef{*this, "hLDef", {5640, 2640, 315, 255}, "00", {&Picture1}};
  ui::Label hRFor{*this, "hRFor", {4200, 600, 315, 255}, "00", {&Picture1}};
  ui::Label hCenter{*this, "hCenter", {4200, 1890, 315, 255}, "00", {&Picture1}};
  ui::Label hLFor{*this, "hLFor", {4200, 3180, 315, 255}, "00", {&Picture1}};
  ui::ListBox Events{*this, "Events", {510, 5520, 7515, 495}, {}, gameTab()};
  ui::CloseGlyph Label5{*this, "Label5", {8160, 480, 255, 255}, gameTab()};

  // On the screen itself, so they show on either tab.
  ui::Button HighButton1{*this, "HighButton1", {3660, 480, 1215, 375}, "Start"};
  ui::Button HighButton2{*this, "HighButton2", {3660, 480, 1215, 375}, "Close"};

  // The clocks of the three periods.
  ui::Timer Timer1{*this, 100};
  ui::Timer Timer2{*this, 100};
  ui::Timer Timer3{*this, 100};

  // True while a franchise fixture is on the screen; the franchise waits
  // until "Close" clears it. Set before SetupGame, which keeps the close
  // glyph inactive for a franchise match.
  bool IsFranchise = false;

  // Prepares the screen for two rosters (the first is home) and shows it.
  // The live match state carries over from the last match.
  void SetupGame(const std::vector<std::string>& homeList, const std::string& homeName,
                 const std::vector<std::string>& visitorList, const std::string& visitorName);

  // The live match state and its four lists.
  MatchEngine& engine() { return engine_; }

  void HighButton1_Click();
  void HighButton2_Click();
  void Label5_Click();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();

 private:
  ui::Parent rosterTab() { return {&XTab1, 0}; }
  ui::Parent gameTab() { return {&XTab1, 1}; }

  bool ShowsPlay() const override { return true; }
  void WriteLine(const std::string& line) override { Events.insertTop(line); }
  void AddGoal(int possession) override;

  void LoadSide(const std::vector<std::string>& roster, ui::ListBox& lines, bool home);
  ui::Label* RinkLabel(const std::string& position, bool home);
  // One step of a period; false once its bar is full.
  bool AdvancePeriod(ui::ProgressBar& bar);
  void EndPeriod(ui::Timer& clock, const std::string& line);
  void EndOfMatch();
  void StopClocks();
  void HandBackToFranchise();

  MatchLinks& links_;
  MatchEngine engine_{*this};
};

}  // namespace match
