// What a screen reader says of the board: a cell's mark, a line's clue with its help, and a line's marks, in words.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/ClueProgress.h"
#include "game/Clues.h"
#include "game/GameState.h"
#include "game/Hint.h"

namespace korv {

// Room for the longest words: a 20-cell line of ten numbers, all crossed off, and twenty runs of marks.
using SpokenBuffer = std::array<char, 512>;

// "empty", "filled" or "dot".
std::string_view CellWords(CellState state);

// The clue's numbers in the line's order ("2 1 4"), or "no filled cells"; with `progress`, each crossed-off
// number is followed by "done", and a line that no arrangement fits ends in "; does not fit".
std::string_view ClueWords(const LineRuns& runs, const LineProgress* progress, SpokenBuffer& out);

// "Row 5, clue 2 1 4: 2 filled, 3 empty, 1 dot, 2 dots, 12 empty": the line as a player counts it (from 1), its clue
// words and its marks as runs, in the line's order. `line` from 0.
std::string_view LineWords(ClueFamily family, int line, std::string_view clueWords, std::span<const CellState> cells,
                           SpokenBuffer& out);

// "filled, row 3, column 5": the cell's mark and its place as a player counts (row and column from 0 here).
std::string_view CellAtWords(int row, int column, CellState state, SpokenBuffer& out);

// "4 cells changed".
std::string_view ChangedCellsWords(int count, SpokenBuffer& out);

// What a hint found at the cell it puts the cursor on.
std::string_view HintWords(const Hint& hint);

}  // namespace korv
