// Windows kept on the screen: each axis moved in from the far edge first, then from the near one.
#include "ui/OnScreen.h"

#include <algorithm>

#include <QScreen>

#include "ui/ExposeHook.h"

namespace korv::ui {

namespace {

// The gap between the frame and client rectangles on each side; while the window is unframed the
// two coincide and the margins are null.
QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

QRect MovedOnto(QRect frame, QRect available) {
    // The far edge is pulled in first and the near edge wins last: x 1900, width 200 on 0–1919
    // gives min(1900, 1720) = 1720, then max with 0 keeps 1720.
    const int x = std::max(std::min(frame.x(), available.right() + 1 - frame.width()), available.x());
    const int y = std::max(std::min(frame.y(), available.bottom() + 1 - frame.height()), available.y());
    return {QPoint(x, y), frame.size()};
}

QPoint FrameToClient(const QWidget& window) { return window.geometry().topLeft() - window.frameGeometry().topLeft(); }

QMargins MarginsToKeep(QMargins frame, qreal devicePixelRatio) {
    if (frame.isNull() || devicePixelRatio <= 1) return frame;
    return frame + 1;
}

void KeepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    QMargins margins = FrameMargins(*window);
    if (margins.isNull() && window->parentWidget() != nullptr) margins = FrameMargins(*window->parentWidget()->window());
    margins = MarginsToKeep(margins, window->devicePixelRatio());
    const QRect frame = window->geometry().marginsAdded(margins);
    const QRect placed = MovedOnto(frame, screen->availableGeometry());
    // Placement works on the framed rectangle, but geometry is set on the client area, so the
    // margins come off again.
    if (placed != frame) window->setGeometry(placed.marginsRemoved(margins));
}

void KeepOnScreenOnceFramed(QWidget* window) {
    // `done` lives in the mutable lambda, so exposes before framing return without setting it, and
    // the move happens at most once.
    new ExposeHook(window, [window, done = false]() mutable {
        if (done || FrameMargins(*window).isNull()) return;
        done = true;
        KeepOnScreen(window);
    });
}

}  // namespace korv::ui
