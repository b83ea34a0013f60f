#pragma once
// The player card: one player's name, Overall, four ratings and age, opened
// from the franchise screen's roster lists. One card serves every player.
#include <string>

#include "ui/form.h"

namespace franchise {

class FPlayer : public ui::Form {
  static constexpr ui::LabelLook kHeading{.underline = true};

 public:
  explicit FPlayer(ui::Host& host);

  // The strip is the card's title strip and covers it whole.
  ui::TabStrip XTab1{*this, "XTab1", {0, 0, 3255, 1815}, {"Player Stats"}};

  ui::Label Label10{*this, "Label10", {360, 360, 2415, 255}, "", page(), {.pointSize = 9.75}};
  ui::Label Label7{*this, "Label7", {360, 720, 705, 255}, "Overall:", page(), kHeading};
  ui::Label Label9{*this, "Label9", {1080, 720, 255, 255}, "00", page()};
  ui::Label Label11{*this, "Label11", {360, 960, 705, 255}, "Shooting:", page(), kHeading};
  ui::Label Label12{*this, "Label12", {1080, 960, 255, 255}, "00", page()};
  ui::Label Label14{*this, "Label14", {360, 1200, 705, 255}, "Passing:", page(), kHeading};
  ui::Label Label15{*this, "Label15", {1080, 1200, 255, 255}, "00", page()};
  ui::Label Label8{*this, "Label8", {1800, 720, 705, 255}, "Defense:", page(), kHeading};
  ui::Label Label6{*this, "Label6", {2520, 720, 255, 255}, "00", page()};
  ui::Label Label4{*this, "Label4", {1800, 960, 705, 255}, "Agility:", page(), kHeading};
  ui::Label Label3{*this, "Label3", {2520, 960, 255, 255}, "00", page()};
  ui::Label Label2{*this, "Label2", {1800, 1200, 705, 255}, "Age:", page(), kHeading};
  ui::Label Label1{*this, "Label1", {2520, 1200, 255, 255}, "00", page()};
  ui::CloseGlyph Label5{*this, "Label5", {2880, 120, 255, 255}, page()};

  // Fills the card from a player record and shows it.
  void ShowPlayer(const std::string& record);

  void Label5_Click();
  void XTab1_MouseDown();

 private:
  ui::Parent page() { return {&XTab1, 0}; }
};

}  // namespace franchise
