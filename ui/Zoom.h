// The program's zoom: every window drawn at a whole number of its pixels for each pixel of the game's own.
#pragma once

#include <initializer_list>

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace korv::ui {

inline constexpr int kLeastZoom = 1;
inline constexpr int kMostZoom = 4;

// Places, sizes and faces are given in the game's pixels; the window system sees them this many times over.
int Zoom();

QPoint Zoomed(QPoint place);
QSize Zoomed(QSize size);
QRect Zoomed(QRect box);
// The face at the zoom's pixel size and letter spacing.
QFont Zoomed(const QFont& face);
// A place in a window's pixels (fractional at a device pixel ratio that is not 1) in the game's pixel that
// holds it: the one way back from the window system to the game's places.
QPoint Unzoomed(QPointF place);

// A control's box or place, given in the game's pixels.
void Place(QWidget* control, QRect box);
void Move(QWidget* control, QPoint place);

// The largest zoom, up to kMostZoom, at which a window of `gameSize` with a frame of `frameExtra` stands
// whole on `available`; 1 when even that does not.
int MostZoomFitting(QSize gameSize, QSize frameExtra, QSize available);

// Sets the zoom and re-places the windows' controls and resizes their faces from the zoom before; the
// windows (null ones skipped), shown or not, follow their controls' sizes themselves. Controls draw at the zoom
// they find. Each window is sent one LayoutRequest at the end.
void SetZoom(int zoom, std::initializer_list<QWidget*> windows);

// True while SetZoom re-places controls: a window that follows its controls waits for the LayoutRequest, rather
// than refitting after each of them.
bool ZoomChanging();

}  // namespace korv::ui
