/*
 * Fills one reused card from a player record: ShowPlayer copies seven fields into the value labels
 * and shows the form, overwriting what the last player left. The close glyph hides the card, and a
 * press on the title strip drags the window.
 */
#include "franchise/player_card.h"

#include "league/player_record.h"
#include "ui/host.h"

namespace franchise {

FPlayer::FPlayer(ui::Host& host)
    : ui::Form(host, "FPlayer", {.caption = "Player Stats", .width = 3255, .height = 1815}) {
  Label5.onClick = [this] { Label5_Click(); };
  XTab1.onMouseDown = [this] { XTab1_MouseDown(); };
}

void FPlayer::ShowPlayer(const std::string& record) {
  using league::Field;
  using league::GetPlayerField;
  Label10.setCaption(GetPlayerField(record, Field::Name));
  Label9.setCaption(GetPlayerField(record, Field::Overall));
  Label12.setCaption(GetPlayerField(record, Field::Shooting));
  Label15.setCaption(GetPlayerField(record, Field::Passing));
  Label6.setCaption(GetPlayerField(record, Field::Defense));
  Label3.setCaption(GetPlayerField(record, Field::Agility));
  Label1.setCaption(GetPlayerField(record, Field::Age));
  // Shown only after every label is set, so the card never appears half-filled.
  Show();
}

void FPlayer::Label5_Click() { Hide(); }

void FPlayer::XTab1_MouseDown() { host().DragWindow(*this); }

}  // namespace franchise
