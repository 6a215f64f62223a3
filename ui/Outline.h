// Outline: a ring one game pixel wide, drawn over other controls, which the pointer's events pass through.
#pragma once

#include <QColor>
#include <QWidget>

namespace korv::ui {

// Hidden until placed; draws only its edge, so whatever lies inside shows through untouched.
class Outline : public QWidget {
public:
    Outline(QWidget* parent, QColor colour);

    // Repaints only when the colour differs from the one shown.
    void setColour(QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace korv::ui
