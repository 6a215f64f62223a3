// Marking cells by mouse press, and the win test.
#pragma once

#include <cstdint>
#include <optional>

#include "game/BoardGeometry.h"
#include "game/Cues.h"
#include "game/GameState.h"

namespace korv {

enum class Button { Left, Right, Middle };

// What one press does to one cell.
struct MarkTransition {
    CellState after;
    std::optional<CellState> tileDrawn;
    int correctDelta;
    int wrongDelta;
    const char* cue;  // nullptr: the button has no cue
};

// Any positive state counts as Full and any negative one as Dot; only -1, 0 and 1 come out.
MarkTransition TransitionFor(Button button, CellState before, std::int32_t solutionValue);

// What a press needs from the main window.
class PressEffects {
public:
    virtual void requestCue(const char* name) = 0;
    virtual void showTile(int column, int row, CellState state) = 0;
    // Modal: returns when the win window closes.
    virtual void showWinWindow() = 0;

protected:
    ~PressEffects() = default;
};

// Decided from the counters alone, without scanning the board.
bool PictureComplete(const GameState& game);

// A press off the grid is ignored altogether: no cue, no change, no win test. Every other press, a middle
// one included, ends with the win test, so a finished board shows the win window again.
void Press(GameState& game, Button button, int clientX, int clientY, PressEffects& effects);

// A press on a cell of the grid, however the cell was found: cue, change, tile, counters, win test.
void PressCell(GameState& game, Button button, Cell cell, PressEffects& effects);

}  // namespace korv
