// Bench windows: shown as the program start shows them, with silent cues.
#include "bench/windows/BenchWindows.h"

#include <QTest>

#include "game/GameState.h"
#include "game/GameUi.h"
#include "ui/WindowFace.h"

namespace korv::bench {

BenchWindows::BenchWindows() {
    Game() = GameState{};
    Ui() = GameUi{};
    SetCueBackend(&cues);
}

BenchWindows::~BenchWindows() { SetCueBackend(nullptr); }

bool BenchWindows::ShowMain() {
    puzzlemain.move(225, 94);
    puzzlemain.show();
    if (!QTest::qWaitForWindowExposed(&puzzlemain) || !Game().puzzleStarted) return false;
    // As the program does once the first paint is done.
    ui::LoadWindowFace();
    return true;
}

}  // namespace korv::bench
