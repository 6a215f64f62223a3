// Click-through guard: the latest press on a modal window, matched against later presses by the toolkit's double-click rule.
#include "ui/ClickThrough.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWindow>

namespace korv::ui {
namespace {

// The one press remembered; a QPointer reads as null once the window is deleted, which counts as
// closed below.
struct NotedPress {
    QPointer<QWindow> window;
    Qt::MouseButton button = Qt::NoButton;
    quint64 timestamp = 0;
    QPointF globalPosition;
};

// One shared record: each new press on any modal window overwrites it, so only the latest counts.
NotedPress& LatestModalPress() {
    static NotedPress press;
    return press;
}

}  // namespace

void NotePressOnModalWindow(QWindow* window, const QMouseEvent& press) {
    LatestModalPress() = {window, press.button(), press.timestamp(), press.globalPosition()};
}

bool FinishesDoubleClickOnClosedWindow(const QMouseEvent& press) {
    NotedPress& first = LatestModalPress();
    // NoButton means nothing is noted, or the noted press was already used.
    if (first.button == Qt::NoButton || first.button != press.button()) return false;
    // A window still showing receives its own second click.
    if (first.window && first.window->isVisible()) return false;
    const QStyleHints* hints = QGuiApplication::styleHints();
    const QPointF moved = press.globalPosition() - first.globalPosition;
    const bool near = qAbs(moved.x()) <= hints->mouseDoubleClickDistance() &&
                      qAbs(moved.y()) <= hints->mouseDoubleClickDistance();
    // The first test keeps an earlier timestamp from wrapping the unsigned subtraction; with a 400
    // ms interval and a note at 1000, 1399 is soon and 1400 is not.
    const bool soon = press.timestamp() >= first.timestamp &&
                      press.timestamp() - first.timestamp < quint64(hints->mouseDoubleClickInterval());
    if (!near || !soon) return false;
    // Cleared so that a third quick press goes through.
    first = NotedPress{};
    return true;
}

}  // namespace korv::ui
