// Invisible click area: geometry, hand pointer and tool tip.
#include "ui/ClickArea.h"

#include "ui/Zoom.h"

namespace korv::ui {

ClickArea::ClickArea(QWidget* parent, QRect box, std::function<void()> onClick, const QString& toolTip)
    : Clickable(parent) {
    Place(this, box);
    setClickHandler(std::move(onClick));
    setPointingHand(true);
    if (!toolTip.isEmpty()) setToolTip(toolTip);
}

}  // namespace korv::ui
