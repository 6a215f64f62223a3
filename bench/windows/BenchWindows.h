// The game's four windows made as the program start makes them, on the offscreen platform, with silent cues.
#pragma once

#include <string_view>

#include "game/Unit1.h"
#include "media/PlayCue.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

namespace korv::bench {

// Requests are dropped: the benchmarks time the windows, and the cue player has its own benchmark.
class SilentCues : public CueBackend {
public:
    void play(std::string_view) override {}
};

// One set at a time: the windows publish themselves through the game's globals.
class BenchWindows {
public:
    BenchWindows();
    ~BenchWindows();
    BenchWindows(const BenchWindows&) = delete;
    BenchWindows& operator=(const BenchWindows&) = delete;

    // Shows the main window where the program shows it and returns once its first paint is done and the
    // window face is loaded, as the program has it then.
    // False when the window system never exposed it.
    bool ShowMain();

    SilentCues cues;
    Tpuzzlemain puzzlemain;
    Tsettings settings{&puzzlemain};
    Tinfo2 info{&puzzlemain};
    Twinst2 win{&puzzlemain};
};

}  // namespace korv::bench
