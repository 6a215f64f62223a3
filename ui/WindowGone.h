// A top-level window whose X window another client destroyed, which the toolkit itself does not notice.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWidget>

namespace korv::ui {

// Window killers and crashing compositors destroy a client's X window without asking it (unlike the
// close button, which asks). When that happens to `window`, the widget is hidden as a close would hide
// it and its dead native window dropped, so that a later show makes a new one; then onGone runs. What
// the X server answers to the toolkit's requests on the dead window is not reported. Other window
// systems destroy no client's windows, and there this does nothing.
class WindowGone : public QObject, public QAbstractNativeEventFilter {
public:
    WindowGone(QWidget* window, std::function<void()> onGone = {});
    ~WindowGone() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool isOurs(std::uint32_t xWindow) const;
    void forget(std::uint32_t xWindow);

    QWidget* window_;
    std::function<void()> onGone_;
    std::vector<std::uint32_t> destroyed_;
};

}  // namespace korv::ui
