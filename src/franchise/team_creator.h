#pragma once
// The team creator: a small tool screen that generates a random team of
// eleven and saves it into a league folder. Its generator, GenTeam, also
// serves the default-league build and the create-a-team panel.
#include <string>
#include <vector>

#include "league/team_ratings.h"
#include "store/folders.h"
#include "ui/form.h"

namespace franchise {

class TeamCreator : public ui::Form {
 public:
  // Its labels are painted in the window's grey, as plain labels are.
  static constexpr ui::Rgb kBack = 0xF0F0F0;
  static constexpr ui::LabelLook kOpaque{.backColor = kBack};

  TeamCreator(ui::Host& host, const store::Folders& folders, league::TeamRatings& ratings);

  // Fills List1 with a new standard roster (lead line GO, RD, LD, RF, CF, LF;
  // training line RD, LD, RF, CF, LF), rates it into the shared ratings and
  // shows the three figures.
  void GenTeam();
  const std::vector<std::string>& roster() const { return List1.items(); }

  // Shows the screen beside the start screen, or brings it to the front.
  void ShowBeside(ui::Form& startScreen);

  void Command2_Click();  // "Generate"
  void Command1_Click();  // "Save"

  ui::Label Label1{*this, "Label1", {240, 120, 495, 255}, "City:", {}, kOpaque};
  ui::TextBox Text1{*this, "Text1", {240, 360, 2655, 285}, "Denver"};
  ui::Label Label2{*this, "Label2", {240, 720, 495, 255}, "Name:", {}, kOpaque};
  ui::TextBox Text2{*this, "Text2", {240, 960, 2655, 285}, "Skeletons"};
  ui::ListBox List1{*this, "List1", {240, 1320, 2655, 3180}};
  ui::Button Command2{*this, "Command2", {4200, 120, 1095, 255}, "Generate"};
  ui::Label Label3{*this, "Label3", {3240, 480, 1215, 255}, "Position:", {}, kOpaque};
  ui::ListBox List4{*this, "List4", {3240, 720, 2895, 840}, {"GO", "RD", "LD", "RF", "CF", "LF"}};
  ui::ListBox List2;  // the first-name pool, shown for information
  ui::ListBox List3;  // the surname pool
  ui::Label Label4{*this,
                   "Label4",
                   {240, 4560, 4455, 255},
                   "Offense" + std::string(22, ' ') + "Defense" + std::string(19, ' ') + "Overall",
                   {},
                   kOpaque};
  ui::ComboBox Combo1{*this,
                      "Combo1",
                      {4440, 4560, 1815, 315},
                      "Select Rank",
                      {"Rank F", "Rank E", "Rank D", "Rank C", "Rank B", "Rank A"}};
  ui::Label Label5{*this, "Label5", {240, 4920, 1455, 255}, "0", {}, kOpaque};
  ui::Label Label6{*this, "Label6", {1800, 4920, 1215, 255}, "0", {}, kOpaque};
  ui::Label Label7{*this, "Label7", {3240, 4920, 1335, 255}, "0", {}, kOpaque};
  ui::Button Command1{*this, "Command1", {5280, 4920, 975, 375}, "Save"};

 private:
  void AddPlayer(std::vector<std::string>& roster, const std::string& position,
                 const char* training);
  // Why a save of the team `name` must not go ahead, or "": the franchise's
  // own team is never replaced, and a team is in one league only.
  std::string SaveProblem(const std::string& name) const;
  // Whether the save may go ahead: a team of that name in the chosen league
  // is replaced only when the player says so.
  bool MayReplace(const std::string& name);

  store::Folders folders_;
  league::TeamRatings& ratings_;
  // Set while generating or saving: both let the screens run, and a click on
  // Generate or Save meanwhile would change the roster under them.
  bool busy_ = false;
  bool placed_ = false;  // placed beside the start screen once
};

}  // namespace franchise
