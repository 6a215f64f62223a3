// Paint box: per-row tile copies onto its surface, the pointer capture of a left press, and strokes.
#include "ui/PaintBox.h"

#include <algorithm>
#include <cstring>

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

PaintBox::PaintBox(QWidget* parent, QRect box)
    : QWidget(parent),
      surface_(box.size(), QImage::Format_ARGB32_Premultiplied),
      surfaceWidth_(surface_.width()),
      surfaceHeight_(surface_.height()),
      surfaceStride_(surface_.bytesPerLine() / 4) {
    surface_.fill(Qt::transparent);
    Place(this, box);
    // Moves over the box arrive with no button held as well.
    setMouseTracking(true);
}

void PaintBox::CopyImage(const QImage& src, int destX, int destY) {
    // Opaque RGB32 pixels are premultiplied ARGB already, so rows copy as plain bytes.
    const QImage::Format format = src.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        if (!src.isNull()) CopyImage(src.convertToFormat(QImage::Format_ARGB32_Premultiplied), destX, destY);
        return;
    }
    // Plain arithmetic rather than QRect's: a board paint makes 400 copies, and every call counts.
    const QSize size = src.size();
    const int left = std::max(destX, 0);
    const int top = std::max(destY, 0);
    const int width = std::min(destX + size.width(), surfaceWidth_) - left;
    const int height = std::min(destY + size.height(), surfaceHeight_) - top;
    if (width <= 0 || height <= 0) return;
    const QRect target(left, top, width, height);
    // Row addresses stepped from the first pixel: each scanLine() call would check the image for sharing.
    const qsizetype inStride = src.bytesPerLine() / 4;
    const qsizetype outStride = surfaceStride_;
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constBits()) + (top - destY) * inStride + (left - destX);
    QRgb* out = reinterpret_cast<QRgb*>(surface_.bits()) + top * outStride + left;
    for (int y = 0; y < height; ++y) std::memcpy(out + y * outStride, in + y * inStride, width * sizeof(QRgb));
    update(Zoomed(target));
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

bool PaintBox::covers(QPointF at) const { return at.x() >= 0 && at.y() >= 0 && at.x() < width() && at.y() < height(); }

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int zoom = Zoom();
    if (zoom == 1) {
        painter.drawImage(event->rect(), surface_, event->rect());
        return;
    }
    // The surface pixels that the asked rectangle touches, each drawn as an exact block: no smoothing.
    const QRect asked = event->rect();
    const QRect source(QPoint(asked.left() / zoom, asked.top() / zoom), QPoint(asked.right() / zoom, asked.bottom() / zoom));
    painter.scale(zoom, zoom);
    painter.drawImage(source.topLeft(), surface_, source);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    // The buttons held before this press: a press of the stroke's own button means its release was lost.
    endLostStroke(event->buttons() & ~event->button());
    // While another button is held, Qt routes presses anywhere to this box.
    if (!covers(event->position())) return;
    const QPoint at = Unzoomed(event->position());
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
    const QPoint at = Unzoomed(event->position());
    // Qt keeps sending moves here while any button pressed here is held; only a held left
    // button captures the pointer. The buttons test also covers a release that never
    // arrived because the press handler ran a modal window.
    const bool captured = leftPressedHere_ && (event->buttons() & Qt::LeftButton);
    if (onMove_ && (covers(event->position()) || captured)) onMove_(at);
    endLostStroke(event->buttons());
    if (strokeButton_ != Qt::NoButton && onDrag_) onDrag_(at);
}

}  // namespace korv::ui
