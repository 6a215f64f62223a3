// The program's four windows, made in the order the program starts them, with the pointers the windows reach
// each other by set for as long as they live.
#pragma once

#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

namespace korv {

struct ProgramWindows {
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Made first: the window face as the application's default, so that every control is made in it.
    struct DefaultFace {
        DefaultFace();
    } defaultFace;
    // The other three stay hidden until the main window shows them modally.
    Tpuzzlemain puzzlemain;
    Tsettings settings{&puzzlemain};
    Tinfo2 info2{&puzzlemain};
    Twinst2 winst2{&puzzlemain};
};

}  // namespace korv
