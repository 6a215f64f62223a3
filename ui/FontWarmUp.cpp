// Font warm-up: fontconfig's start, then the toolkit's font list, on one thread.
#include "ui/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace korv::ui {

FontWarmUp::FontWarmUp() : thread_([this] { run(); }) {}

FontWarmUp::~FontWarmUp() { finish(); }

void FontWarmUp::applicationStarted() {
    const std::lock_guard lock(mutex_);
    if (stage_ == Stage::Starting) stage_ = Stage::ApplicationStarted;
    changed_.notify_all();
}

void FontWarmUp::finish() {
    {
        const std::lock_guard lock(mutex_);
        // Without an application the thread must not touch the toolkit.
        if (stage_ == Stage::Starting) stage_ = Stage::Finishing;
        changed_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
}

void FontWarmUp::run() {
    // Thread-safe: a toolkit call that comes first builds its own configuration and one is kept.
    FcInit();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stage_ != Stage::Starting; });
    if (stage_ != Stage::ApplicationStarted) return;
    lock.unlock();
    QFontDatabase::families();
}

}  // namespace korv::ui
