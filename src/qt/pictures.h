#pragma once
// The game's pictures (title, rink, crown), drawn here in code so the game
// ships no image. Each is drawn once per size asked for and kept.
#include <QPixmap>
#include <QSize>

#include "ui/controls.h"

namespace qtfront {

// The size a picture is designed at, in pixels; empty for Art::None.
QSize ArtSize(ui::Art art);

// The picture drawn at `size` (scaled from its design size).
const QPixmap& ArtPixmap(ui::Art art, QSize size);
inline const QPixmap& ArtPixmap(ui::Art art) { return ArtPixmap(art, ArtSize(art)); }

}  // namespace qtfront
