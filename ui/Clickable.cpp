// Button-like click detection shared by pictures and click areas.
#include "ui/Clickable.h"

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

}  // namespace korv::ui
