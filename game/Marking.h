// Marking cells by a press of the mouse or of a key, taking presses back and doing them again, and the win test.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>

#include "game/BoardGeometry.h"
#include "game/Button.h"
#include "game/Cues.h"
#include "game/GameState.h"

namespace korv {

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
    // The window plays it when the sound is on.
    virtual void requestCue(const char* name) = 0;
    virtual void showTile(int column, int row, CellState state) = 0;
    // Modal: returns when the win window closes.
    virtual void showWinWindow() = 0;

protected:
    ~PressEffects() = default;
};

// Decided from the counters alone, without scanning the board.
bool PictureComplete(const GameState& game);

// Whether the change of a press begins a step of the history of its own or joins the stroke of the step before.
enum class HistoryStep { New, JoinsStroke };

// A press on a cell of the grid, however it was found (the pointer, the keys' cursor, a hint, a stroke). A
// press that changes the cell is recorded in the game's history, and the steps taken back before it are
// forgotten. Every press, a middle one included, ends with the win test, so a finished board shows the win
// window again.
void PressCell(GameState& game, Button button, Cell cell, PressEffects& effects, HistoryStep step = HistoryStep::New);

// The cells that one undo or redo changed, and the mark they hold now: a step's cells all had the same
// mark before it and all have the same one after it.
struct StepCells {
    std::bitset<kCellCount> cells;  // by CellIndex
    CellState now = Empty;
    // Cells that now hold different marks (the undo of a start afresh): `now` is then the last one's.
    bool mixed = false;
};

// Undo takes back the latest step still in effect, redo does again the one taken back last: a single press,
// or every cell of a stroke at once. Each plays the cue of its press once, draws its cells, restores the
// counters and runs the win test once, as the press itself had them. With nothing to take back, or nothing
// to do again, nothing happens at all, and none is returned.
std::optional<StepCells> Undo(GameState& game, PressEffects& effects);
std::optional<StepCells> Redo(GameState& game, PressEffects& effects);

// Start afresh: every marked cell emptied by the press that empties it, as one step of the history that one Undo
// takes back and one Redo does again, the filled cells first. It plays one cue, that of its first press (a fill
// cleared, else a dot taken away), and runs the win test once, at the end. On an empty board nothing happens at
// all, and none is returned. Its Undo gives back filled and dotted cells at once, so their `now` is the mark of
// the cell taken back last.
std::optional<StepCells> StartAfresh(GameState& game, PressEffects& effects);

}  // namespace korv
