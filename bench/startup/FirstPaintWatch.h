// Launches a program on the X display and watches its window until a check of its pixels passes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/startup/ScreenFrame.h"

using Display = struct _XDisplay;

namespace korv::bench {

using Clock = std::chrono::steady_clock;
using FrameCheck = std::function<bool(const ScreenFrame&)>;

// One program under watch: its first mapped top-level window is grabbed after every change the server
// reports (XDamage, so nothing is polled). The program is ended with the watch.
class WatchedProgram {
public:
    WatchedProgram();
    ~WatchedProgram();
    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;

    // Starts `command` (the program, then its arguments) with the environment as it is, but for the
    // NAME=VALUE entries of `changes`, which it alone gets.
    bool Launch(const std::vector<std::string>& command, std::string& error,
                const std::vector<std::string>& changes = {});
    // The moment just before the program was started.
    Clock::time_point launchedAt() const { return launchedAt_; }

    // Waits for the first grab that `painted` accepts and gives its time in ms since `from`; with a
    // width and height, grabs only while the window has that size. False with `error` set when the
    // program dies, shows no window or never passes within the time allowed.
    bool WaitUntil(const FrameCheck& painted, Clock::time_point from, double& ms, std::string& error, int width = 0,
                   int height = 0);

    // Sends Ctrl with the key of `keysym` to the window, pressed and released, and returns the moment
    // just before. The toolkit reads a sent key with the modifiers it carries. Changes reported before
    // it are dropped, so that what follows is the key's doing.
    Clock::time_point SendControlKey(unsigned long keysym);

    // Grabs the window as it is now and hands the frame to `use`; false if there is nothing to grab.
    bool Grab(const std::function<void(const ScreenFrame&)>& use);

    // VmHWM of the program, in KiB.
    double PeakKiB() const;

    // Grabs that a check turned down: each may have held up the seeing of the paint by its own length.
    int grabsNotPassed() const { return grabsNotPassed_; }

private:
    struct SharedGrab;

    void Handle();

    Display* display_ = nullptr;
    std::unique_ptr<SharedGrab> shared_;
    int damageEvent_ = 0;
    std::string program_;
    pid_t pid_ = -1;
    Clock::time_point launchedAt_;
    unsigned long window_ = 0;
    unsigned long damage_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool changed_ = false;
    bool drawnAtSize_ = false;
    int grabsNotPassed_ = 0;  // a change reported since the window last changed its size
};

struct StartupFigures {
    double firstPaintMs = 0;  // from just before the launch to the grab that passed the check
    double peakKiB = 0;       // VmHWM once the program has settled after that paint
};

// One launch of `command` (with the environment `changes`, as for Launch) to its first paint, then
// `settleMs` of waiting for the peak memory.
bool MeasureStartup(const std::vector<std::string>& command, const FrameCheck& painted, int settleMs,
                    StartupFigures& figures, std::string& error, const std::vector<std::string>& changes = {});

// This process's environment with the NAME=VALUE entries of `changes` set, for a child's execve.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& changes);

// Pointers into `words`, ended by a null one, as exec wants them; valid while `words` lives unchanged.
std::vector<char*> ExecList(const std::vector<std::string>& words);

}  // namespace korv::bench
