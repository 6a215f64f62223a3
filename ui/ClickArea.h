// Invisible click area with the pointing hand, laid over part of a background picture.
#pragma once

#include <QString>

#include "ui/Clickable.h"

namespace korv::ui {

// Draws nothing: the picture below shows through.
class ClickArea : public Clickable {
public:
    ClickArea(QWidget* parent, QRect box, std::function<void()> onClick, const QString& toolTip = {});
};

}  // namespace korv::ui
