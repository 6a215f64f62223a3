// Where a secondary window stands: at a fixed offset from the main window's current place.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

#include "ui/OnScreen.h"
#include "ui/Zoom.h"

namespace korv {

// `window` is a child window of the main window; called from its show handler. Its frame goes to the offset,
// in the game's pixels, from the main window's frame, every time alike (its fit at the show keeps it on the screen).
inline void PlaceByMainWindow(QWidget* window, QPoint offset) {
    const QWidget& main = *window->parentWidget();
    // The client area is placed, not the frame: what the toolkit knows of a hidden window's frame comes and goes
    // with its showings (nothing before the first), and a place given for the frame would land elsewhere at the
    // first opening than at later ones. The main window's frame, drawn by the same manager, stands for its own.
    window->setGeometry(QRect(main.frameGeometry().topLeft() + ui::Zoomed(offset) + ui::FrameToClient(main), window->size()));
}

}  // namespace korv
