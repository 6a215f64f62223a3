// Windows kept on the screen: a place moved in just enough for the whole window to stand on the work area.
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

namespace korv::ui {

// `frame` (the window with its frame) moved in just enough to lie on `available`; a window larger than the area
// keeps its left or top edge on it.
QRect MovedOnto(QRect frame, QRect available);

// From a top-level window's frame to its client area; nothing while the toolkit knows no frame of it.
QPoint FrameToClient(const QWidget& window);

// The frame's margins to keep on the work area. The toolkit rounds each of the window system's margins to its own
// pixels, and above a device pixel ratio of 1 a side may reach up to half of one of them further, which a place in
// whole pixels covers with one more. No frame, no margins.
QMargins MarginsToKeep(QMargins frame, qreal devicePixelRatio);

// Moves a top-level window in just enough to stand whole on its screen's work area, frame included. Before its
// first show the toolkit knows nothing of its frame; the frame of the window it belongs to stands in for it.
void KeepOnScreen(QWidget* window);

// Keeps the window whole on the work area once more, at its first expose with a frame: when it is first shown the
// window manager has not framed it yet, and a place that kept the client area on the area may leave an edge of the
// frame off it.
void KeepOnScreenOnceFramed(QWidget* window);

}  // namespace korv::ui
