// Window sizing: a top-level's client area follows the bounding box of its visible controls.
#pragma once

#include <QObject>
#include <QWidget>

namespace korv::ui {

// The box runs from the client origin to the farthest right and bottom edge of any child
// that is not hidden; what the controls leave uncovered shows the window's own colour.
// The user cannot resize the window, and its frame offers no maximise. A LayoutRequest fits it too.
class FitToContent : public QObject {
public:
    explicit FitToContent(QWidget* window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watch(QObject* child);
    void fit();

    QWidget* window_;
    // False while the window is hidden or being shown: its own Show event, which follows those of all its
    // controls, fits it once instead of once for each control.
    bool shown_;
};

}  // namespace korv::ui
