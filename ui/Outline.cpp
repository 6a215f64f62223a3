// Outline: four one-pixel strips along the control's edge.
#include "ui/Outline.h"

#include <QPainter>

namespace korv::ui {

Outline::Outline(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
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
    painter.fillRect(0, 0, w, 1, colour_);
    painter.fillRect(0, h - 1, w, 1, colour_);
    painter.fillRect(0, 1, 1, h - 2, colour_);
    painter.fillRect(w - 1, 1, 1, h - 2, colour_);
}

}  // namespace korv::ui
