// Outline: four strips, one game pixel wide, along the control's edge.
#include "ui/Outline.h"

#include <QPainter>

#include "ui/Zoom.h"

namespace korv::ui {

Outline::Outline(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // An empty box until placed, so that a new zoom finds one as it does for every control.
    Place(this, QRect());
}

void Outline::setColour(QColor colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
}

void Outline::paintEvent(QPaintEvent*) {
    // Filled strips rather than a pen: at a whole device pixel ratio they stay whole picture pixels wide.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int side = Zoom();
    painter.fillRect(0, 0, w, side, colour_);
    painter.fillRect(0, h - side, w, side, colour_);
    painter.fillRect(0, side, side, h - 2 * side, colour_);
    painter.fillRect(w - side, side, side, h - 2 * side, colour_);
}

}  // namespace korv::ui
