// The full game, pressed into being through the core's own marking rules.
#include "bench/game/FullGame.h"

#include "game/Catalogue.h"
#include "game/Marking.h"

namespace korv::bench {
namespace {

// The presses need no window.
class NoEffects final : public PressEffects {
public:
    void requestCue(const char*) override {}
    void showTile(int, int, CellState) override {}
    void showWinWindow() override {}
};

// Past the ring's capacity, so that it has forgotten its oldest steps as a long game's has.
constexpr int kPresses = kHistoryCapacity + 500;
constexpr int kTakenBack = 12;

}  // namespace

SavedGame FullSavedGame() {
    GameState game;
    StartPuzzle(game, kPuzzleTitles[0]);
    NoEffects effects;
    // 7 columns and 3 rows a press, a row further every 20 presses, spread over the board; each press changes its cell.
    for (int press = 0; press < kPresses; ++press) {
        const Cell cell{(press * 7) % kBoardSide, (press * 3 + press / kBoardSide) % kBoardSide};
        PressCell(game, press % 3 == 0 ? Button::Right : Button::Left, cell, effects);
    }
    for (int i = 0; i < kTakenBack; ++i) Undo(game, effects);
    return SaveGame(game, Cell{4, 9}, 754'000, 3);
}

}  // namespace korv::bench
