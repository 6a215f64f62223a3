// The next step for the player: a mark that contradicts the picture, else a cell that one line's clues decide.
#pragma once

#include <optional>

#include "game/GameState.h"
#include "game/Marking.h"

namespace korv {

enum class HintKind { Contradiction, Deduction };

struct Hint {
    HintKind kind;
    Cell cell;
    // For a deduction, what the cell's line decides: Full or Dot; for a contradiction, the wrong mark.
    CellState decided;
};

// Nothing on a finished picture, or when no single line decides an unmarked cell. Contradictions come
// first, in reading order; then deductions, the rows from the top, then the columns from the left. The
// board's marks count as they show: filled as filled, dots as blank. Allocates nothing.
std::optional<Hint> FindHint(const GameState& game);

// The first mark that contradicts the picture, in reading order, as FindHint gives it. Allocates nothing.
std::optional<Hint> FindWrongMark(const GameState& game);

// Marks a deduction's cell as decided, as the press that puts that mark on an unmarked cell would; takes a
// contradiction's wrong mark back, as the press that clears it would.
void ApplyHint(GameState& game, const Hint& hint, PressEffects& effects);

}  // namespace korv
