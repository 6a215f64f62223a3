// Strokes: one press, then the same change to every further cell the held button reaches along one line.
#pragma once

#include <optional>

#include "game/GameState.h"
#include "game/GameUi.h"
#include "game/Marking.h"

namespace korv {

// The pointer's press at a client point. A press off the grid is ignored altogether: no cue, no change, no win
// test, no stroke (and an open one ends). Every other press begins a stroke.
void Press(GameState& game, GameUi& ui, Button button, int clientX, int clientY, PressEffects& effects);

// A press on the cell, as PressCell, that opens a stroke there; the middle button presses and opens none.
// Returns the stroke's change, for the keys to give again.
std::optional<StrokeChange> BeginStroke(GameState& game, GameUi& ui, Button button, Cell cell, PressEffects& effects);

// The pointer is over column and row (as LineFromClient gives them, off the grid too). The first time it
// leaves the first cell's row and column, the stroke locks to the row (a move mostly sideways, or exactly
// diagonal) or to the column; from then on it reaches the cell of that line nearest the pointer, and every
// cell between the one reached last and that one, in order. Each reached cell in the state the first cell
// had is given the stroke's change, as a press; any other is left alone. A win ends the stroke on the spot.
// Without an open stroke, nothing happens.
void DragStroke(GameState& game, GameUi& ui, int column, int row, PressEffects& effects);

// The keys' step: the cell is given the change, as a press, if it is in the change's state. It joins the open
// stroke when that stroke gives the same change, and opens a stroke of its own otherwise.
void StrokeStep(GameState& game, GameUi& ui, StrokeChange change, Cell cell, PressEffects& effects);

// The button is up, or another key was used: later changes begin steps of their own.
void EndStroke(GameUi& ui);

}  // namespace korv
