// What must hold between any two events, whatever the player or the machine did.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <QObject>

#include "game/GameState.h"
#include "game/Unit1.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

namespace korv::test {

class GameInvariants : public QObject {
public:
    GameInvariants(Tpuzzlemain& main, Tsettings& settings, Tinfo2& info, Twinst2& win);

    // Each broken rule, in words; empty when all hold.
    std::vector<std::string> Check();

    // Every cell of the board's surface shows the tile of its state. Slower: not after every event.
    std::vector<std::string> CheckSurface();

private:
    // Counts the presses that reach the board and the keys that reach the main window: only they, or a new
    // game, may change the board.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void checkCounters(std::vector<std::string>& broken) const;
    void checkNothingLost(int boardPresses, std::vector<std::string>& broken);
    void checkScroller(std::vector<std::string>& broken) const;
    void checkAnimation(std::vector<std::string>& broken) const;
    void checkWindows(std::vector<std::string>& broken) const;

    Tpuzzlemain& main_;
    Tsettings& settings_;
    Tinfo2& info_;
    Twinst2& win_;
    std::array<ui::Label*, 10> tekst_{};
    std::array<CellState, kCellCount> lastBoard_{};
    int boardPresses_ = 0;
};

}  // namespace korv::test
