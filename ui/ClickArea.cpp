// Invisible click area: geometry, hand pointer, tool tip, and the repeat of a held press.
#include "ui/ClickArea.h"

#include <QMouseEvent>
#include <QStyle>

#include "ui/Zoom.h"

namespace korv::ui {

ClickArea::ClickArea(QWidget* parent, QRect box, std::function<void()> onClick, const QString& toolTip)
    : Clickable(parent) {
    Place(this, box);
    setClickHandler(std::move(onClick));
    setPointingHand(true);
    if (!toolTip.isEmpty()) setToolTip(toolTip);
    QObject::connect(&repeat_, &QTimer::timeout, this, [this] { Repeat(); });
}

void ClickArea::repeatWhileHeld(std::function<void()> onRepeat) { onRepeat_ = std::move(onRepeat); }

void ClickArea::mousePressEvent(QMouseEvent* event) {
    if (!onRepeat_) {
        Clickable::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    pointerInside_ = true;
    click();
    repeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
}

void ClickArea::mouseMoveEvent(QMouseEvent* event) {
    // Qt's implicit grab sends the moves of a held button here, also outside the area.
    pointerInside_ = rect().contains(event->position().toPoint());
    Clickable::mouseMoveEvent(event);
}

void ClickArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!onRepeat_) {
        Clickable::mouseReleaseEvent(event);
        return;
    }
    if (event->button() == Qt::LeftButton) repeat_.stop();
}

void ClickArea::hideEvent(QHideEvent* event) {
    repeat_.stop();
    Clickable::hideEvent(event);
}

void ClickArea::Repeat() {
    repeat_.start(style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
    // Off the area the repeats pause, as a spin box's do, and go on when the pointer comes back.
    if (pointerInside_) onRepeat_();
}

}  // namespace korv::ui
