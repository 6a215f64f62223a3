// The frame of a window whose size is fixed: no maximise and no resizing offered.
#pragma once

#include <QObject>
#include <QWidget>

namespace korv::ui {

// The window's flags drop the maximise button (and a dialog's the minimise button too). On X11 the
// toolkit's Motif hints would still offer resizing, whatever the flags, so the hints are written anew at
// every show of the window, after the toolkit's own and before the window manager reads them at the mapping.
class FixedFrame : public QObject {
public:
    explicit FixedFrame(QWidget* window);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QWidget* window_;
};

}  // namespace korv::ui
