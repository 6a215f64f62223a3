// Destroyed windows: the X server's DestroyNotify for a window the toolkit still holds, and the errors that follow it.
#include "ui/WindowGone.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

namespace korv::ui {

WindowGone::WindowGone(QWidget* window, std::function<void()> onGone)
    : QObject(window), window_(window), onGone_(std::move(onGone)) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGone::~WindowGone() { QCoreApplication::instance()->removeNativeEventFilter(this); }

bool WindowGone::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const std::uint8_t type = event->response_type & 0x7F;
    if (type == 0) {
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        return std::find(destroyed_.begin(), destroyed_.end(), error->resource_id) != destroyed_.end();
    }
    if (type == XCB_DESTROY_NOTIFY) {
        const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
        // The toolkit's own destroying has let go of the window before the notice comes.
        if (isOurs(destroyed->window)) {
            destroyed_.push_back(destroyed->window);
            // Not inside the toolkit's handling of its event queue.
            QTimer::singleShot(0, this, [this, xWindow = destroyed->window] { forget(xWindow); });
        }
    }
    return false;
}

bool WindowGone::isOurs(std::uint32_t xWindow) const {
    const QWindow* handle = window_->windowHandle();
    return handle != nullptr && handle->handle() != nullptr && handle->winId() == xWindow;
}

void WindowGone::forget(std::uint32_t xWindow) {
    if (!isOurs(xWindow)) return;
    window_->hide();
    window_->windowHandle()->destroy();
    if (onGone_) onGone_();
}

}  // namespace korv::ui
