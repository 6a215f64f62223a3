// What a screen reader says of the board: a cell's mark, a line's clue with its help, a line's marks, what an
// undo or a redo changed, and the keys that changed nothing, in words.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/ClueProgress.h"
#include "game/Clues.h"
#include "game/GameState.h"
#include "game/Marking.h"

namespace korv {

// Room for the longest words: a 20-cell line of ten numbers, all crossed off, and twenty runs of marks.
using SpokenBuffer = std::array<char, 512>;

// "empty", "filled" or "dot".
std::string_view CellWords(CellState state);

// The clue's numbers in the line's order ("2 1 4"), or "no filled cells"; with `progress`, a line with a
// crossed-off number reads "2 crossed off, 1, 4", the numbers apart, and a line that no arrangement fits ends
// in "; does not fit".
std::string_view ClueWords(const LineRuns& runs, const LineProgress* progress, SpokenBuffer& out);

// "Row 5, clue 2 1 4: filled 1 to 2, 7; dots 6, 9; 15 undecided.": the line as a player counts it (from 1), its
// clue words, the places of its filled cells and of its dots, and how many cells are still unmarked. `line`
// from 0.
std::string_view LineWords(ClueFamily family, int line, std::string_view clueWords, std::span<const CellState> cells,
                           SpokenBuffer& out);

// "filled, row 3, column 5": the cell's mark and its place as a player counts (row and column from 0 here).
std::string_view CellAtWords(int row, int column, CellState state, SpokenBuffer& out);

// "filled, column 5" for a cell reached along its row, "filled, row 3" along its column: the line the reader
// has just left stays the same, so only the place that changed is said (`place` from 0).
std::string_view CellAlongWords(ClueFamily along, int place, CellState state, SpokenBuffer& out);

// "4 cells changed".
std::string_view ChangedCellsWords(int count, SpokenBuffer& out);

// Where an undo or a redo changed cells and what they became: "Row 3, columns 4 to 7 emptied", "Column 5,
// rows 2, 4 filled", "Row 1, column 2 dotted"; "6 cells emptied" for cells on more than one row and column.
std::string_view StepWords(const StepCells& step, SpokenBuffer& out);

// "Clue help on" or "Clue help off".
std::string_view ClueHelpWords(bool on);

// Keys that change nothing say why.
inline constexpr std::string_view kEdgeOfTheBoardWords = "Edge of the board";
inline constexpr std::string_view kNothingToUndoWords = "Nothing to undo";
inline constexpr std::string_view kNothingToRedoWords = "Nothing to redo";
inline constexpr std::string_view kStartedAfreshWords = "Started afresh: every mark emptied";

}  // namespace korv
