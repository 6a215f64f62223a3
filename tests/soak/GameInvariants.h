// What must hold between any two events, whatever the player or the machine did.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "game/GameState.h"
#include "windows/Unit1.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

class QMouseEvent;

namespace korv::test {

class GameInvariants : public QObject {
public:
    GameInvariants(Tpuzzlemain& main, Tsettings& settings, Tinfo2& info, Twinst2& win);

    // Each broken rule, in words; empty when all hold.
    std::vector<std::string> Check();

    // Every cell of the board's surface shows the tile of its state. Slower: not after every event.
    std::vector<std::string> CheckSurface();

private:
    // Counts the presses that reach the board, the moves of a button held after them and the keys that reach
    // the main window: only they, or a new game, may change the board. Follows each pointer stroke too.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void strokePressed(const QMouseEvent& press);
    void strokeReleased(const QMouseEvent& release);

    void checkCounters(std::vector<std::string>& broken) const;
    void checkNothingLost(int boardPresses, int strokeMoves, int hintKeys, std::vector<std::string>& broken);
    void checkHistory(std::vector<std::string>& broken);
    void checkScroller(std::vector<std::string>& broken) const;
    void checkAnimation(std::vector<std::string>& broken);
    void checkWindows(std::vector<std::string>& broken) const;

    Tpuzzlemain& main_;
    Tsettings& settings_;
    Tinfo2& info_;
    Twinst2& win_;
    std::array<ui::Label*, 10> tekst_{};
    std::array<CellState, kCellCount> lastBoard_{};
    int lastTakenBack_ = 0;
    int boardPresses_ = 0;
    int strokeMoves_ = 0;
    int hintKeys_ = 0;
    // The pointer stroke under way: its button, the cell its press found (none off the grid) and the board
    // before it.
    Qt::MouseButton strokeButton_ = Qt::NoButton;
    std::optional<Cell> strokeFirst_;
    std::array<CellState, kCellCount> strokeBefore_{};
    // Since the last release of every button on the board, no press or key came.
    bool released_ = false;
    // The ring has been full since the history was last empty, so its oldest steps may be forgotten.
    bool historyFull_ = false;
    std::vector<std::string> strokeBroken_;
    // The win animation has been seen past its first change, so Image1 can no longer be the one up from creation.
    bool animationCycled_ = false;
};

}  // namespace korv::test
