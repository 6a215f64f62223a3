// The program-wide state that the windows share, set back to its start before each window test.
#pragma once

#include "game/GameState.h"
#include "game/GameUi.h"
#include "game/InfoScroller.h"
#include "game/WinAnimation.h"
#include "ui/Zoom.h"

namespace korv::test {

// What app/main.cpp starts the program with (the zoom too); the window pointers are the fixtures' own to set.
inline void ResetProgramState() {
    Game() = GameState{};
    Ui() = GameUi{};
    Scroller() = InfoScroller{};
    Animation() = WinAnimation{};
    ui::SetZoom(ui::kLeastZoom, {});
}

}  // namespace korv::test
