// Bench windows: the globals the windows read are set in the program start's order.
#include "bench/windows/BenchWindows.h"

#include <QTest>

#include "game/GameState.h"
#include "ui/WindowFace.h"

namespace korv::bench {

BenchWindows::BenchWindows() {
    Game() = GameState{};
    ui::UseWindowFaceByDefault();
    SetCueBackend(&cues);
    korv::settings = &settings;
    korv::info2 = &info;
    korv::winst2 = &win;
}

BenchWindows::~BenchWindows() {
    korv::winst2 = nullptr;
    korv::info2 = nullptr;
    korv::settings = nullptr;
    SetCueBackend(nullptr);
}

bool BenchWindows::ShowMain() {
    puzzlemain.move(225, 94);
    puzzlemain.show();
    if (!QTest::qWaitForWindowExposed(&puzzlemain) || !Game().puzzleStarted) return false;
    // As the program does once the first paint is done.
    ui::LoadWindowFace();
    return true;
}

}  // namespace korv::bench
