// The game's four windows made as the program start makes them, on the offscreen platform, with silent cues.
#pragma once

#include <string_view>

#include "media/PlayCue.h"
#include "windows/ProgramWindows.h"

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
    ProgramWindows windows;
    Tpuzzlemain& puzzlemain = windows.puzzlemain;
    Tsettings& settings = windows.settings;
    Tinfo2& info = windows.info2;
    Twinst2& win = windows.winst2;
};

}  // namespace korv::bench
