// Paint box: copied images kept as pieces that never overlap, drawn piece by piece; the pointer capture of a left press, and strokes.
#include "ui/PaintBox.h"

#include <algorithm>
#include <limits>
#include <vector>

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

// Bounds of a key's left, so that a range of keys takes whole rows of pieces.
constexpr int kLeftmost = std::numeric_limits<int>::min();
constexpr int kRightmost = std::numeric_limits<int>::max();

}  // namespace

PaintBox::PaintBox(QWidget* parent, QRect box) : QWidget(parent), area_(QPoint(0, 0), box.size()) {
    Place(this, box);
    // Moves over the box arrive with no button held as well.
    setMouseTracking(true);
}

PaintBox::PieceRange PaintBox::rowsReaching(const QRect& rect) const {
    return {pieces_.lower_bound({rect.top() - tallestPiece_ + 1, kLeftmost}), pieces_.upper_bound({rect.bottom(), kRightmost})};
}

void PaintBox::CopyImage(const QImage& src, int destX, int destY) {
    const QImage::Format format = src.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        if (!src.isNull()) CopyImage(src.convertToFormat(QImage::Format_ARGB32_Premultiplied), destX, destY);
        return;
    }
    const QPoint origin(destX, destY);
    const QRect shown = QRect(origin, src.size()) & area_;
    if (shown.isEmpty()) return;
    // A press copies a tile where one lies already: the piece there takes the new pixels.
    const auto same = pieces_.find({shown.top(), shown.left()});
    if (same != pieces_.end() && same->second.shown == shown) {
        same->second.image = src;
        same->second.origin = origin;
    } else {
        // What the copy covers of the pieces below it goes; what lies outside it stays, as up to four pieces.
        std::vector<Piece> kept;
        auto [it, last] = rowsReaching(shown);
        while (it != last) {
            const Piece& old = it->second;
            if (!old.shown.intersects(shown)) {
                ++it;
                continue;
            }
            const QRect cut = old.shown & shown;
            const QRect bands[] = {
                QRect(QPoint(old.shown.left(), old.shown.top()), QPoint(old.shown.right(), cut.top() - 1)),
                QRect(QPoint(old.shown.left(), cut.bottom() + 1), QPoint(old.shown.right(), old.shown.bottom())),
                QRect(QPoint(old.shown.left(), cut.top()), QPoint(cut.left() - 1, cut.bottom())),
                QRect(QPoint(cut.right() + 1, cut.top()), QPoint(old.shown.right(), cut.bottom())),
            };
            for (const QRect& band : bands)
                if (band.isValid()) kept.push_back({old.image, old.origin, band});
            it = pieces_.erase(it);
        }
        for (Piece& piece : kept) pieces_.emplace(PieceKey{piece.shown.top(), piece.shown.left()}, std::move(piece));
        pieces_.emplace(PieceKey{shown.top(), shown.left()}, Piece{src, origin, shown});
        tallestPiece_ = std::max(tallestPiece_, shown.height());
    }
    update(Zoomed(shown));
}

QImage PaintBox::surface() const {
    QImage surface(area_.size(), QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    QPainter painter(&surface);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const auto& [key, piece] : pieces_) painter.drawImage(piece.shown, piece.image, piece.shown.translated(-piece.origin));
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

bool PaintBox::covers(QPointF at) const { return at.x() >= 0 && at.y() >= 0 && at.x() < width() && at.y() < height(); }

void PaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int zoom = Zoom();
    // The game pixels that the asked rectangle touches, each drawn as an exact block: no smoothing.
    const QRect asked = event->rect();
    const QRect game(QPoint(asked.left() / zoom, asked.top() / zoom), QPoint(asked.right() / zoom, asked.bottom() / zoom));
    if (zoom != 1) painter.scale(zoom, zoom);
    for (auto [it, last] = rowsReaching(game); it != last; ++it) {
        const Piece& piece = it->second;
        const QRect part = piece.shown & game;
        if (!part.isEmpty()) painter.drawImage(part.topLeft(), piece.image, part.translated(-piece.origin));
    }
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
