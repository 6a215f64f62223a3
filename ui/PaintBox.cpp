// Paint box: copied tiles kept on a grid and drawn tile by tile; the pointer capture of a left press, and strokes.
#include "ui/PaintBox.h"

#include <cstddef>
#include <utility>

#include <QMouseEvent>
#include <QPainter>

#include "ui/ClickThrough.h"
#include "ui/Zoom.h"

namespace korv::ui {

namespace {

MouseButton toMouseButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        default: return MouseButton::Other;
    }
}

}  // namespace

PaintBox::PaintBox(QWidget* parent, QRect box) : QWidget(parent), area_(QPoint(0, 0), box.size()) {
    Place(this, box);
    // Moves over the box arrive with no button held as well.
    setMouseTracking(true);
}

void PaintBox::CopyImage(const QImage& src, int destX, int destY) {
    const QImage::Format format = src.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        if (!src.isNull()) CopyImage(src.convertToFormat(QImage::Format_ARGB32_Premultiplied), destX, destY);
        return;
    }
    const QPoint origin(destX, destY);
    if (!area_.contains(origin)) return;
    if (tiles_.empty()) {
        tileSize_ = src.size();
        columns_ = (area_.width() + tileSize_.width() - 1) / tileSize_.width();
        const int rows = (area_.height() + tileSize_.height() - 1) / tileSize_.height();
        tiles_.resize(static_cast<std::size_t>(columns_ * rows));
    }
    const int cell = origin.y() / tileSize_.height() * columns_ + origin.x() / tileSize_.width();
    tiles_[static_cast<std::size_t>(cell)] = {src, origin};
    update(Zoomed(QRect(origin, src.size()) & area_));
}

QImage PaintBox::surface() const {
    QImage surface(area_.size(), QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const Tile& tile : tiles_) painter.drawImage(tile.origin, tile.image);
    return surface;
}

void PaintBox::setPressHandler(PressHandler onPress) { onPress_ = std::move(onPress); }

void PaintBox::setMoveHandler(MoveHandler onMove) { onMove_ = std::move(onMove); }

void PaintBox::setDragHandler(DragHandler onDrag) { onDrag_ = std::move(onDrag); }

void PaintBox::setReleaseHandler(ReleaseHandler onRelease) { onRelease_ = std::move(onRelease); }

void PaintBox::endLostStroke(Qt::MouseButtons held) {
    if (strokeButton_ != Qt::NoButton && !(held & strokeButton_)) endStroke();
}

void PaintBox::endStroke() {
    // Cleared first, so that a handler that looks again or runs the event loop sees no stroke.
    strokeButton_ = Qt::NoButton;
    if (onRelease_) onRelease_();
}

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int zoom = Zoom();
    // The game pixels that the asked rectangle touches, each drawn as an exact block: no smoothing.
    const QRect asked = event->rect();
    const QRect game(QPoint(asked.left() / zoom, asked.top() / zoom), QPoint(asked.right() / zoom, asked.bottom() / zoom));
    if (zoom != 1) painter.scale(zoom, zoom);
    for (const Tile& tile : tiles_) {
        const QRect part = QRect(tile.origin, tile.image.size()) & game;
        if (!part.isEmpty()) painter.drawImage(part.topLeft(), tile.image, part.translated(-tile.origin));
    }
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    // The buttons held before this press: a press of the stroke's own button means its release was lost.
    endLostStroke(event->buttons() & ~event->button());
    // While another button is held, Qt routes presses anywhere to this box.
    const QPoint at = Unzoomed(*event, *this);
    if (!area_.contains(at)) return;
    // Meant for a window that its first click closed, not for the box that came to light under it.
    if (FinishesDoubleClickOnClosedWindow(*event)) return;
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    // Started before the handler runs, so that a modal window shown from it leaves a stroke to find lost.
    const bool strokes = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
    if (strokes && strokeButton_ == Qt::NoButton) strokeButton_ = event->button();
    if (onPress_) onPress_(toMouseButton(event->button()), at);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedHere_ = false;
    if (strokeButton_ != Qt::NoButton && event->button() == strokeButton_)
        endStroke();
    else
        endLostStroke(event->buttons());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = Unzoomed(*event, *this);
    // Qt keeps sending moves here while any button pressed here is held; only a held left
    // button captures the pointer. The buttons test also covers a release that never
    // arrived because the press handler ran a modal window.
    const bool captured = leftPressedHere_ && (event->buttons() & Qt::LeftButton);
    if (onMove_ && (area_.contains(at) || captured)) onMove_(at);
    endLostStroke(event->buttons());
    if (strokeButton_ != Qt::NoButton && onDrag_) onDrag_(at);
}

}  // namespace korv::ui
