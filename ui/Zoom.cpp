// The zoom: whole-number scaling of places and faces, and the floor back to the game's pixels.
#include "ui/Zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QEvent>
#include <QSinglePointEvent>
#include <QVariant>

namespace korv::ui {

namespace {

int zoom = kLeastZoom;
bool changing = false;

// A control's box in the game's pixels, a property of the control, which goes with it.
constexpr char kPlacedBox[] = "korvPlacedBox";

QFont Rescaled(QFont face, int from, int to) {
    if (face.pixelSize() > 0) face.setPixelSize(face.pixelSize() / from * to);
    if (face.letterSpacingType() == QFont::AbsoluteSpacing && face.letterSpacing() != 0)
        face.setLetterSpacing(QFont::AbsoluteSpacing, face.letterSpacing() / from * to);
    return face;
}

// Qt hands a widget the place of the window system's event rounded to whole window pixels, but keeps the place
// in the window as the window system gave it, device pixels over the ratio. An event made up by a program may
// give its own place for both: then the two differ by the receiver's place in the window, a whole pixel at
// least, unless that is 0,0, and its own place is the one.
QPointF DevicePrecisePlace(const QSinglePointEvent& event, const QWidget& receiver) {
    const QPointF fromWindow = receiver.mapFrom(receiver.window(), event.scenePosition());
    const QPointF off = fromWindow - event.position();
    constexpr qreal kMostRoundedOff = 0.5;
    return std::abs(off.x()) <= kMostRoundedOff && std::abs(off.y()) <= kMostRoundedOff ? fromWindow
                                                                                          : event.position();
}

void Rezoom(QWidget* widget, int from, int to) {
    if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(Rescaled(widget->font(), from, to));
}

}  // namespace

int Zoom() { return zoom; }

bool ZoomChanging() { return changing; }

QPoint Zoomed(QPoint place) { return place * zoom; }

QSize Zoomed(QSize size) { return size * zoom; }

QRect Zoomed(QRect box) { return {Zoomed(box.topLeft()), Zoomed(box.size())}; }

QFont Zoomed(const QFont& face) { return zoom == 1 ? face : Rescaled(face, 1, zoom); }

QPoint Unzoomed(QPointF place) {
    // Floored, not rounded: the right half of a window pixel at a device pixel ratio of 2 still belongs to it.
    return {static_cast<int>(std::floor(place.x() / zoom)), static_cast<int>(std::floor(place.y() / zoom))};
}

QPoint Unzoomed(const QSinglePointEvent& event, const QWidget& receiver) {
    return Unzoomed(DevicePrecisePlace(event, receiver));
}

void Place(QWidget* control, QRect box) {
    control->setProperty(kPlacedBox, box);
    control->setGeometry(Zoomed(box));
}

void Move(QWidget* control, QPoint place) {
    if (const std::optional<QRect> box = PlacedBox(control))
        Place(control, QRect(place, box->size()));
    else
        control->move(Zoomed(place));
}

void Resize(QWidget* control, QSize size) {
    if (const std::optional<QRect> box = PlacedBox(control))
        Place(control, QRect(box->topLeft(), size));
    else
        control->resize(Zoomed(size));
}

std::optional<QRect> PlacedBox(const QWidget* control) {
    const QVariant box = control->property(kPlacedBox);
    if (!box.isValid()) return std::nullopt;
    return box.toRect();
}

int MostZoomFitting(QSize gameSize, QSize frameExtra, QSize available) {
    for (int candidate = kMostZoom; candidate > kLeastZoom; --candidate) {
        const QSize whole = gameSize * candidate + frameExtra;
        if (whole.width() <= available.width() && whole.height() <= available.height()) return candidate;
    }
    return kLeastZoom;
}

void SetZoom(int wanted, std::initializer_list<QWidget*> windows) {
    const int from = std::exchange(zoom, std::clamp(wanted, kLeastZoom, kMostZoom));
    if (from == zoom) return;
    changing = true;
    for (QWidget* window : windows) {
        if (window == nullptr) continue;
        Rezoom(window, from, zoom);
        // Only the window's own controls: what lies inside a toolkit control is that control's to lay out.
        for (QObject* child : window->children()) {
            auto* control = qobject_cast<QWidget*>(child);
            if (control == nullptr || control->isWindow()) continue;
            if (const std::optional<QRect> box = PlacedBox(control)) control->setGeometry(Zoomed(*box));
            Rezoom(control, from, zoom);
        }
    }
    changing = false;
    for (QWidget* window : windows) {
        if (window == nullptr) continue;
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(window, &request);
    }
}

}  // namespace korv::ui
