// Window timer: a repeating tick on the window thread, running from creation to the end.
#pragma once

#include <chrono>
#include <functional>

#include <QObject>
#include <QTimer>

namespace korv::ui {

// Ticks arrive through the event loop, so also while a modal window's loop runs.
class Timer : public QObject {
public:
    Timer(QObject* parent, std::chrono::milliseconds interval, std::function<void()> onTick);

private:
    QTimer timer_;
};

}  // namespace korv::ui
