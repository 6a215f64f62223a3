// Where a secondary window stands: at a fixed offset from the main window's current place.
#pragma once

#include <QPoint>
#include <QWidget>

namespace korv {

// `window` is a child window of the main window; called from its show handler.
inline void PlaceByMainWindow(QWidget* window, QPoint offset) {
    window->move(window->parentWidget()->pos() + offset);
}

}  // namespace korv
