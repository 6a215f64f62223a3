// Band: one fill of the control's rectangle, blended over its parent's paint.
#include "ui/Band.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/Zoom.h"

namespace korv::ui {

Band::Band(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // An empty box until placed, so that a new zoom finds one as it does for every control.
    Place(this, QRect());
}

void Band::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), colour_);
}

}  // namespace korv::ui
