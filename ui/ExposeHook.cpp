// Expose hook: follows the widget's native window, which Qt may create or replace.
#include "ui/ExposeHook.h"

#include <QEvent>

namespace korv::ui {

ExposeHook::ExposeHook(QWidget* window, std::function<void()> onExpose)
    : QObject(window), window_(window), onExpose_(std::move(onExpose)) {
    window_->installEventFilter(this);
    watchNativeWindow();
}

bool ExposeHook::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // The native window exists by the Show event, and its first expose comes later.
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) watchNativeWindow();
    } else if (watched == watched_ && event->type() == QEvent::Expose && watched_->isExposed()) {
        onExpose_();
    }
    return false;
}

void ExposeHook::watchNativeWindow() {
    QWindow* handle = window_->windowHandle();
    if (!handle || handle == watched_) return;
    if (watched_) watched_->removeEventFilter(this);
    handle->installEventFilter(this);
    watched_ = handle;
}

}  // namespace korv::ui
