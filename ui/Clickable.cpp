// Button-like click detection shared by pictures and click areas.
#include "ui/Clickable.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "ui/AccessibleControls.h"

namespace korv::ui {

Clickable::Clickable(QWidget* parent) : QWidget(parent) {
    // Before its name is given: the toolkit keeps the first view of a control that it makes.
    InstallScreenReaderViews();
}

void Clickable::setClickHandler(std::function<void()> onClick) { onClick_ = std::move(onClick); }

void Clickable::setPointingHand(bool on) {
    if (on)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void Clickable::describe(const QString& name, const QString& description) {
    setAccessibleName(name);
    setAccessibleDescription(description);
}

void Clickable::reachByTab() { setFocusPolicy(Qt::TabFocus); }

void Clickable::click() {
    if (onClick_) onClick_();
}

void Clickable::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressedInside_ = true;
}

void Clickable::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressedInside_) return;
    pressedInside_ = false;
    // Qt's implicit grab sends the release here even when the pointer has left the control.
    if (rect().contains(event->position().toPoint())) click();
}

void Clickable::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Other keys, and a key with modifiers, go on to the window, whose keys they are.
    if (!pressKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        event->ignore();
        return;
    }
    if (!event->isAutoRepeat()) click();
}

}  // namespace korv::ui
