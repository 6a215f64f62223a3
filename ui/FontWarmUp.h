// Starts the font system on a thread of its own while the program starts the toolkit.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace korv::ui {

// The first text a program draws waits for fontconfig to read its configuration and for the
// toolkit to list every installed font. Made before the QApplication, this does both on a
// second core meanwhile; the toolkit's own font calls then find them done (or wait for them
// under its lock), so nothing changes but when the work happens.
class FontWarmUp {
public:
    FontWarmUp();
    // Waits for the thread; after applicationStarted(), before the QApplication is destroyed.
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The QApplication exists: the toolkit's font list may be filled now.
    void applicationStarted();
    // Waits until the thread is done. Call while the QApplication still exists.
    void finish();

private:
    enum class Stage { Starting, ApplicationStarted, Finishing };

    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    Stage stage_ = Stage::Starting;
    std::thread thread_;
};

}  // namespace korv::ui
