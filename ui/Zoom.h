// The program's zoom: every window drawn at a whole number of its pixels for each pixel of the game's own.
#pragma once

#include <initializer_list>
#include <optional>

#include <QFont>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QWidget>

class QSinglePointEvent;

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
// The same for the place of a pointer event given to `receiver`, taken at the precision of the device pixel
// under the pointer: the event's own place is rounded to whole window pixels.
QPoint Unzoomed(const QSinglePointEvent& event, const QWidget& receiver);

// A control's box, given in the game's pixels and kept with the control, so that a new zoom places it anew
// from the box itself.
void Place(QWidget* control, QRect box);
// The place or the size alone of a control's box, the other kept. A control that Place never placed has no
// box: it is moved or resized at the zoom, and a new zoom leaves it where the toolkit has it.
void Move(QWidget* control, QPoint place);
void Resize(QWidget* control, QSize size);
// The box that Place, Move or Resize last gave the control; none for one they never placed.
std::optional<QRect> PlacedBox(const QWidget* control);

// The largest zoom, up to kMostZoom, at which a window of `gameSize` with a frame of `frameExtra` stands
// whole on `available`; 1 when even that does not.
int MostZoomFitting(QSize gameSize, QSize frameExtra, QSize available);

// Sets the zoom, places the windows' own controls anew from their boxes and resizes their faces from the zoom
// before; the
// windows (null ones skipped), shown or not, follow their controls' sizes themselves. Controls draw at the zoom
// they find. Each window is sent one LayoutRequest at the end.
void SetZoom(int zoom, std::initializer_list<QWidget*> windows);

// True while SetZoom re-places controls: a window that follows its controls waits for the LayoutRequest, rather
// than refitting after each of them.
bool ZoomChanging();

}  // namespace korv::ui
