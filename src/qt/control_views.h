#pragma once
// The Qt widget of each kind of control: how it is made at the control's
// place, how it shows the model's state, and how the user's actions reach
// the model.
#include <QColor>
#include <QFont>
#include <QWidget>

#include "ui/controls.h"

namespace qtfront {

int Pixels(int twips);
QColor ToColor(ui::Rgb rgb);

// The face of every screen's captions and lists.
QFont ScreenFont();

// Makes the widget for `control` inside `parent`, wired to the model's
// events. Its state is shown by RefreshView.
QWidget* CreateView(ui::Control& control, QWidget* parent);

// Shows the model's current state on its widget without raising any event.
void RefreshView(ui::Control& control, QWidget& view);

// Where the children of a container go: a frame itself, or one page of a
// tab strip.
QWidget* ChildArea(const ui::Control& container, QWidget& view, int page);

}  // namespace qtfront
