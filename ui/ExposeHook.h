// Expose hook: runs a callback whenever the window system asks a top-level window to paint.
#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace korv::ui {

// Fires on the expose events of the window's native window (first show, uncover, restore,
// resize), never on repaints that the program's own controls request.
class ExposeHook : public QObject {
public:
    ExposeHook(QWidget* window, std::function<void()> onExpose);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void watchNativeWindow();

    QWidget* window_;
    std::function<void()> onExpose_;
    QPointer<QWindow> watched_;
};

}  // namespace korv::ui
