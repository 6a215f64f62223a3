// Windows kept on the screen: each axis moved in from the far edge first, then from the near one.
#include "ui/OnScreen.h"

#include <algorithm>
#include <utility>

#include <QScreen>

namespace korv::ui {

QRect MovedOnto(QRect frame, QRect available) {
    const int x = std::max(std::min(frame.x(), available.right() + 1 - frame.width()), available.x());
    const int y = std::max(std::min(frame.y(), available.bottom() + 1 - frame.height()), available.y());
    return {QPoint(x, y), frame.size()};
}

QPoint FrameToClient(const QWidget& window) { return window.geometry().topLeft() - window.frameGeometry().topLeft(); }

void KeepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const auto frameOf = [](const QWidget& w) { return std::pair{FrameToClient(w), w.frameGeometry().size() - w.size()}; };
    auto [frameToClient, frameExtra] = frameOf(*window);
    if (frameExtra.isNull() && window->parentWidget() != nullptr) {
        const auto [ownerToClient, ownerExtra] = frameOf(*window->parentWidget()->window());
        frameToClient = ownerToClient;
        frameExtra = ownerExtra;
    }
    const QRect frame(window->geometry().topLeft() - frameToClient, window->size() + frameExtra);
    const QRect placed = MovedOnto(frame, screen->availableGeometry());
    if (placed != frame) window->setGeometry(QRect(placed.topLeft() + frameToClient, window->size()));
}

}  // namespace korv::ui
