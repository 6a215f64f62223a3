// Window timer: started at construction and never stopped.
#include "ui/Timer.h"

namespace korv::ui {

Timer::Timer(QObject* parent, std::chrono::milliseconds interval, std::function<void()> onTick)
    : QObject(parent) {
    QObject::connect(&timer_, &QTimer::timeout, this, std::move(onTick));
    timer_.start(interval);
}

}  // namespace korv::ui
