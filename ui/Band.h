// Band: a filled rectangle, translucent or not, drawn over what lies below it; the pointer passes through.
#pragma once

#include <QColor>
#include <QWidget>

namespace korv::ui {

// Hidden until placed. A colour with alpha lets the controls and pictures below show through it.
class Band : public QWidget {
public:
    Band(QWidget* parent, QColor colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

}  // namespace korv::ui
