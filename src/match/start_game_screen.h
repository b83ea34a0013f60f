#pragma once
// The exhibition choice: a league and a team on each side, the left-hand
// team at home. Nothing of an exhibition game is booked or saved.
#include <filesystem>
#include <string>
#include <vector>

#include "match/game_screen.h"
#include "match/match_links.h"
#include "store/folders.h"
#include "ui/form.h"

namespace match {

class FStartGame : public ui::Form {
 public:
  FStartGame(ui::Host& host, const store::Folders& folders, Game& game, MatchLinks& links);

  ui::Label Label1{*this,
                   "Label1",
                   {120, 120, 4515, 255},
                   "Choose your team..." + std::string(20, ' ') + "Choose your opponent....",
                   {},
                   {.pointSize = 7}};
  ui::ListBox List3{*this, "List3", {240, 480, 2055, 1530}, LeagueNames()};
  ui::ListBox List4{*this, "List4", {2460, 480, 2055, 1530}, LeagueNames()};
  ui::FileList File1{*this, "File1", {240, 2130, 2055, 1350}};
  ui::FileList File2{*this, "File2", {2460, 2130, 2055, 1350}};
  ui::Button HighButton1{*this, "HighButton1", {1770, 3600, 1215, 375}, "Begin"};
  ui::CloseGlyph Label2{*this, "Label2", {4440, 60, 255, 255}};

  // The rosters of the clubs picked in File1 and File2, never shown.
  std::vector<std::string> List1;
  std::vector<std::string> List2;

  // The start screen's "Single Game": each file list shows the league
  // highlighted on its side, anew and with no club selected (the Teams
  // folder, so empty, while none is), then the choice is shown. The caller
  // hides the start screen.
  void Open();

  void List3_Click();
  void List4_Click();
  void File1_Click();
  void File2_Click();
  void Label2_Click();
  void HighButton1_Click();

 private:
  // A side's roster load under way: LoadTeam lets the screens run, so a
  // further pick on the same side waits and is loaded once this one is in.
  struct Loading {
    bool running = false;
    bool again = false;
  };

  static std::vector<std::string> LeagueNames();
  void ShowLeague(ui::FileList& files, const ui::ListBox& leagues);
  // The folder of the league highlighted in `leagues`, or the Teams folder.
  std::filesystem::path FolderOf(const ui::ListBox& leagues) const;
  void LoadRoster(ui::FileList& files, std::vector<std::string>& roster, Loading& loading);
  static bool Chosen(const ui::FileList& files, const std::vector<std::string>& roster);

  const store::Folders& folders_;
  Game& game_;
  MatchLinks& links_;
  Loading loading1_;
  Loading loading2_;
  // Set while "Begin" sets up the match from the two rosters; picks and a
  // second "Begin" meanwhile are dropped (the screen is about to close).
  bool starting_ = false;
};

}  // namespace match
