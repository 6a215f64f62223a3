// Paint box: per-row tile copies onto its surface, and the pointer capture of a left press.
#include "ui/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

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
    : QWidget(parent), surface_(box.size(), QImage::Format_ARGB32_Premultiplied) {
    surface_.fill(Qt::transparent);
    setGeometry(box);
    // Moves over the box arrive with no button held as well.
    setMouseTracking(true);
}

void PaintBox::CopyImage(const korv::RgbImage& src, int destX, int destY) {
    const QRect target = QRect(destX, destY, src.width, src.height).intersected(surface_.rect());
    if (target.isEmpty()) return;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const std::uint8_t* in = src.pixel(target.left() - destX, y - destY);
        QRgb* out = reinterpret_cast<QRgb*>(surface_.scanLine(y)) + target.left();
        for (int x = 0; x < target.width(); ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
    }
    update(target);
}

void PaintBox::setPressHandler(PressHandler onPress) { onPress_ = std::move(onPress); }

void PaintBox::setMoveHandler(MoveHandler onMove) { onMove_ = std::move(onMove); }

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), surface_, event->rect());
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // While another button is held, Qt routes presses anywhere to this box.
    if (!rect().contains(at)) return;
    if (event->button() == Qt::LeftButton) leftPressedHere_ = true;
    if (onPress_) onPress_(toMouseButton(event->button()), at);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) leftPressedHere_ = false;
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Qt keeps sending moves here while any button pressed here is held; only a held left
    // button captures the pointer. The buttons test also covers a release that never
    // arrived because the press handler ran a modal window.
    const bool captured = leftPressedHere_ && (event->buttons() & Qt::LeftButton);
    if (!rect().contains(at) && !captured) return;
    if (onMove_) onMove_(at);
}

}  // namespace korv::ui
