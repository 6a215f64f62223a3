// Invisible click area with the pointing hand, laid over part of a background picture.
#pragma once

#include <functional>

#include <QString>
#include <QTimer>

#include "ui/Clickable.h"

namespace korv::ui {

// Draws nothing: the picture below shows through.
class ClickArea : public Clickable {
public:
    ClickArea(QWidget* parent, QRect box, std::function<void()> onClick, const QString& toolTip = {});

    // For an arrow held as a key is: the left press clicks at once, and while the button stays held over the
    // area, `onRepeat` follows at the toolkit's auto-repeat delay and rate for a held arrow (the spin box's).
    // The release adds nothing.
    void repeatWhileHeld(std::function<void()> onRepeat);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A window closed under a held button sends no release.
    void hideEvent(QHideEvent* event) override;

private:
    void Repeat();

    std::function<void()> onRepeat_;  // empty: clicks as any clickable control does
    QTimer repeat_;
    bool pointerInside_ = false;
};

}  // namespace korv::ui
