#pragma once
// The exhibition choice: a league and a team on each side, the left-hand
// team at home. Nothing of an exhibition game is booked or saved.
#include <string>
#include <vector>

#include "league/folders.h"
#include "match/game_screen.h"
#include "match/match_links.h"
#include "ui/form.h"

namespace match {

class FStartGame : public ui::Form {
 public:
  FStartGame(ui::Host& host, const league::Folders& folders, Game& game, MatchLinks& links);

  ui::Label Label1{*this,
                   "Label1",
                   {240, 120, 4275, 255},
                   "Choose your team..." + std::string(20, ' ') + "Choose your opponent...."};
  ui::ListBox List3{*this, "List3", {240, 480, 2055, 1230}, LeagueNames()};
  ui::ListBox List4{*this, "List4", {2460, 480, 2055, 1230}, LeagueNames()};
  ui::FileList File1{*this, "File1", {240, 1830, 2055, 1620}};
  ui::FileList File2{*this, "File2", {2460, 1830, 2055, 1620}};
  ui::Button HighButton1{*this, "HighButton1", {1770, 3600, 1215, 375}, "Begin"};
  ui::Label Label2{*this, "Label2", {4440, 60, 255, 255}, "x"};  // close glyph

  // The rosters of the clubs picked in File1 and File2, never shown.
  std::vector<std::string> List1;
  std::vector<std::string> List2;

  // The start screen's "Single Game": both file lists back on the Teams
  // folder (so they start empty), then the choice is shown. The caller hides
  // the start screen.
  void Open();

  void List3_Click();
  void List4_Click();
  void File1_Click();
  void File2_Click();
  void Label2_Click();
  void HighButton1_Click();

 private:
  static std::vector<std::string> LeagueNames();
  void ShowLeague(ui::FileList& files, const ui::ListBox& leagues);
  void LoadRoster(ui::FileList& files, std::vector<std::string>& roster);
  static bool Chosen(const ui::FileList& files, const std::vector<std::string>& roster);

  const league::Folders& folders_;
  Game& game_;
  MatchLinks& links_;
  // Set while a roster loads or the match is set up: both let the screens
  // run, and a click meanwhile must not change the rosters being read.
  bool busy_ = false;
};

}  // namespace match
