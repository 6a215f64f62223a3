// The program-wide state that the windows share, set back to its start before each window test.
#pragma once

#include "game/GameState.h"
#include "game/InfoScroller.h"
#include "game/WinAnimation.h"

namespace korv::test {

// What app/main.cpp starts the program with; the window pointers are the fixtures' own to set.
inline void ResetProgramState() {
    Game() = GameState{};
    Scroller() = InfoScroller{};
    Animation() = WinAnimation{};
}

}  // namespace korv::test
