// A mark that contradicts the picture: the first in reading order, and its taking back through the press rules.
#pragma once

#include <optional>

#include "game/GameState.h"
#include "game/Marking.h"

namespace korv {

struct WrongMark {
    Cell cell;
    // Full on a blank cell of the picture, Dot on a filled one.
    CellState mark;
};

// The rows from the top, each from the left. Allocates nothing.
std::optional<WrongMark> FindWrongMark(const GameState& game);

// Empties the wrong mark's cell as the press that clears it would, with that press's cue and history step.
void TakeBackWrongMark(GameState& game, const WrongMark& wrong, PressEffects& effects);

}  // namespace korv
