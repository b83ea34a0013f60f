/*
 * Builds the start screen and connects its handlers. The franchise menu and the team panel start
 * hidden. Each click then toggles that menu, opens another screen through the shared links, or
 * ends the program. "Single Game" goes ahead only once any unfinished file step is finished, and
 * then hides this screen behind the start-game screen.
 */
#include "franchise/startup.h"

#include "franchise/franchise_links.h"
#include "franchise/team_creator.h"
#include "match/start_game_screen.h"
#include "store/file_step.h"

namespace franchise {

Startup::Startup(FranchiseLinks& links)
    : ui::Form(links.host(), "Startup",
               {.caption = "Tarvolink",
                .width = 7455,
                .height = 5760,
                .backColor = 0xFFFFFF,
                .background = ui::Art::Title}),
      links_(links) {
  // "New", "Load" and the create-a-team panel start hidden, and "Franchise" reveals the two
  // buttons.
  HighButton4.setVisible(false);
  HighButton5.setVisible(false);
  Frame1.setVisible(false);

  onMouseDown = [this] { Form_MouseDown(); };
  HighButton1.onClick = [this] { HighButton1_Click(); };
  HighButton2.onClick = [this] { HighButton2_Click(); };
  HighButton3.onClick = [this] { HighButton3_Click(); };
  HighButton4.onClick = [this] { HighButton4_Click(); };
  HighButton5.onClick = [this] { HighButton5_Click(); };
  Label1.onClick = [this] { Label1_Click(); };
  Label2.onClick = [this] { Label2_Click(); };
  HighButton7.onClick = [this] { HighButton7_Click(); };
  HighButton6.onClick = [this] { HighButton6_Click(); };
  Label3.onClick = [this] { Label3_Click(); };
  Label12.onClick = [this] { Label12_Click(); };
}

ui::DisabledWhile Startup::LongJob() {
  return {&HighButton1, &HighButton2, &HighButton4, &HighButton5, &Frame1, &Label2};
}

void Startup::Form_MouseDown() { host().DragWindow(*this); }

void Startup::HighButton1_Click() {
  // The teams listed must be whole ones, whatever instant the last run ended at.
  if (!StepsFinished()) return;
  links_.startGame().Open();
  Hide();
}

void Startup::HighButton2_Click() {
  // Both buttons follow the visibility of "New" alone, so they toggle together.
  bool show = !HighButton4.visible();
  HighButton4.setVisible(show);
  HighButton5.setVisible(show);
}

void Startup::HighButton3_Click() { host().EndProgram(); }

void Startup::Label1_Click() { host().OpenAddress(kMakerAddress); }

void Startup::Label2_Click() { links_.teamCreator().ShowBeside(*this); }

}  // namespace franchise
