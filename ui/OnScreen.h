// Windows kept on the screen: a place moved in just enough for the whole window to stand on the work area.
#pragma once

#include <QRect>
#include <QWidget>

namespace korv::ui {

// `frame` (the window with its frame) moved in just enough to lie on `available`; a window larger than the area
// keeps its left or top edge on it.
QRect MovedOnto(QRect frame, QRect available);

// From a top-level window's frame to its client area; nothing while the toolkit knows no frame of it.
QPoint FrameToClient(const QWidget& window);

// Moves a top-level window in just enough to stand whole on its screen's work area, frame included. Before its
// first show the toolkit knows nothing of its frame; the frame of the window it belongs to stands in for it.
void KeepOnScreen(QWidget* window);

}  // namespace korv::ui
