#pragma once
// The start screen: the program's entry and hub, with the create-a-team
// panel that starts a new franchise.
#include <string>
#include <vector>

#include "store/file_step.h"
#include "ui/disabled_while.h"
#include "ui/form.h"

namespace franchise {

class FranchiseLinks;

// The maker's home page, opened by the link label.
inline constexpr const char* kMakerAddress = "www.example.org";

class Startup : public ui::Form {
 public:
  explicit Startup(FranchiseLinks& links);

  // The start menu.
  ui::Button HighButton1{*this, "HighButton1", {3000, 2640, 1215, 375}, "Single Game"};
  ui::Button HighButton2{*this, "HighButton2", {3000, 3360, 1215, 375}, "Franchise"};
  ui::Button HighButton3{*this, "HighButton3", {3000, 4080, 1215, 375}, "Exit"};
  ui::Button HighButton4{*this, "HighButton4", {1320, 3360, 1215, 375}, "New"};
  ui::Button HighButton5{*this, "HighButton5", {4680, 3360, 1215, 375}, "Load"};
  ui::Label Label1{*this, "Label1", {5640, 5520, 1680, 195}, kMakerAddress, {}, {.link = true}};
  ui::Label Label2{*this, "Label2", {7320, 0, 135, 135}, ""};  // the team creator's hotspot

  // The create-a-team panel.
  ui::Frame Frame1{*this, "Frame1", {120, 2040, 7215, 3375}, "Create a team", {}, 0xF8F8F8};
  ui::Label Label4{*this, "Label4", {240, 360, 495, 255}, "City:", {&Frame1}};
  ui::TextBox Text1{*this, "Text1", {240, 600, 2535, 285}, "Montreal", 12, {&Frame1}};
  ui::Label Label5{*this, "Label5", {240, 960, 495, 255}, "Name:", {&Frame1}};
  ui::TextBox Text2{*this, "Text2", {240, 1200, 2535, 285}, "Breeze", 16, {&Frame1}};
  ui::Button HighButton7{*this, "HighButton7", {840, 1680, 1215, 255}, "Generate", {&Frame1}};
  ui::Label Label11{
      *this, "Label11", {120, 2400, 4455, 255}, "Offense      Defense        Overall", {&Frame1}};
  ui::Label Label10{*this, "Label10", {120, 2760, 855, 255}, "0", {&Frame1}};
  ui::Label Label9{*this, "Label9", {960, 2760, 735, 255}, "0", {&Frame1}};
  ui::Label Label8{*this, "Label8", {1920, 2760, 855, 255}, "0", {&Frame1}};
  ui::Label Label6{*this, "Label6", {3120, 360, 1335, 255}, "Lead line:", {&Frame1}};
  ui::ListBox List1{*this, "List1", {3120, 600, 3255, 1200}, {}, {&Frame1}};
  ui::Label Label7{*this, "Label7", {3120, 1920, 1335, 255}, "Training line:", {&Frame1}};
  ui::ListBox List2{*this, "List2", {3120, 2160, 3255, 1005}, {}, {&Frame1}};
  ui::Button HighButton6{*this, "HighButton6", {6480, 3000, 615, 255}, "Begin", {&Frame1}};
  ui::CloseGlyph Label3{*this, "Label3", {6840, 240, 255, 255}, {&Frame1}};
  ui::Label Label12{*this, "Label12", {0, 3240, 135, 135}, "", {&Frame1}};  // hotspot

  // Working pools of the default-league build, never shown.
  std::vector<std::string> CityPool;      // List3
  std::vector<std::string> NicknamePool;  // List4

  void Form_MouseDown();
  void HighButton1_Click();
  void HighButton2_Click();
  void HighButton3_Click();
  void HighButton4_Click();
  void HighButton5_Click();
  void Label1_Click();
  void Label2_Click();
  void HighButton7_Click();
  void HighButton6_Click();
  void Label3_Click();
  void Label12_Click();

  // Whether the build ended with every league whole.
  bool BuildDefaultLeague();

  // The program's start: this screen, then a step the last run left
  // unfinished is finished, or the player told why it cannot be.
  void Open();
  // A step whose journal stands but could not be carried out whole: this
  // screen with the franchise menu, and one box naming the file and the
  // reason. Nothing is read until "Load" finishes the step.
  void StepUnfinished(const std::string& step, const store::Refusal& refusal);

 private:
  // Finishes a step a run left unfinished before the saved world is read;
  // false, the player told why, when it still cannot be finished.
  bool StepsFinished();
  void GenerateTeam();
  // Disables what could start another long job of this screen (a build, a
  // load, a start) while one runs; "Exit" stays live.
  ui::DisabledWhile LongJob();
  // Why the typed city and name, with the team on show, cannot start a
  // franchise; "" when they can.
  std::string UserTeamProblem(const std::string& name);
  // Shows or hides the franchise menu ("New", "Load") with the team panel.
  void ShowFranchiseMenu(bool show);

  FranchiseLinks& links_;
};

}  // namespace franchise
