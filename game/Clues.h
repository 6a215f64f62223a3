// Run-length clues worked out from the hidden picture, and what each clue label shows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/GameState.h"

namespace korv {

// Only six labels stand beside a line: the six runs nearest the board.
inline constexpr int kClueSlotsShown = 6;

// Works out `clues` from `solution`.
void ComputeClues(GameState& game);

// `bov` labels stand above the columns, `zyk` labels left of the rows.
enum class ClueFamily { Column, Row };

// The clue behind a label, numbered as in its name: line 1..20, slot 1..6 (bov03x02: Column, 3, 2).
std::int32_t LabelClue(const GameState& game, ClueFamily family, int lineNumber, int slotNumber);

// A line's clue in the line's own order, and the marks on the board along it; `line` from 0.
const LineRuns& LineClue(const GameState& game, ClueFamily family, int line);
std::array<CellState, kBoardSide> LineMarks(const GameState& game, ClueFamily family, int line);

// Room for any 32-bit value in decimal.
using ClueTextBuffer = std::array<char, 11>;

// The label text of a clue: its decimal digits, or the empty text for 0. Points into `out`.
std::string_view ClueText(std::int32_t value, ClueTextBuffer& out);

}  // namespace korv
