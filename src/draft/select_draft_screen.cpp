#include "draft/select_draft_screen.h"

#include "draft/draft_links.h"
#include "draft/draft_screen.h"

namespace draft {

// Owned by the draft screen, so a click on the pools never hides it.
FSelectDraft::FSelectDraft(DraftLinks& links)
    : ui::Form(links.host(), "FSelectDraft",
               {.caption = "Select Player", .width = 5655, .height = 3990}, &links.draftScreen()),
      links_(links) {
  List1.onDblClick = [this] { List1_DblClick(); };
  XTab1.onMouseDown = [this] { XTab1_MouseDown(); };
  // The thin strip below the tab moves the window too.
  onMouseDown = [this] { XTab1_MouseDown(); };
}

void FSelectDraft::List1_DblClick() {
  const int row = List1.selected();
  if (row < 0) return;
  if (host().MessageBox("You sure you'd like to delete this player?\n" + List1.item(row),
                        ui::Icon::Question, ui::Buttons::YesNo) != ui::Answer::Yes)
    return;
  links_.draftScreen().ReleasePlayer(static_cast<size_t>(row));
  Hide();
}

void FSelectDraft::XTab1_MouseDown() { host().DragWindow(*this); }

}  // namespace draft
