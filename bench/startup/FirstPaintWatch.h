// Launches a program on the X display and watches its window until a check of its pixels passes.
#pragma once

#include <functional>
#include <string>

#include "bench/startup/ScreenFrame.h"

namespace korv::bench {

struct StartupFigures {
    double firstPaintMs = 0;  // from just before the launch to the grab that passed the check
    double peakKiB = 0;       // VmHWM once the program has settled after that paint
};

using FrameCheck = std::function<bool(const ScreenFrame&)>;

// Runs `program` (no arguments) with the environment as it is, waits for its first mapped top-level
// window, grabs it after every change the server reports (XDamage, so nothing is polled), and stops
// at the first grab that `painted` accepts. The program is ended afterwards. False with `error` set
// when the program dies, shows no window or never passes within the time allowed.
bool MeasureStartup(const std::string& program, const FrameCheck& painted, int settleMs, StartupFigures& figures,
                    std::string& error);

}  // namespace korv::bench
