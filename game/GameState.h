// The game in play: the player's board, the hidden picture, its clues, the win counters, the history of
// the board's changes, the stroke in progress and the settings copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/Board.h"
#include "game/Button.h"
#include "game/MoveHistory.h"
#include "game/PictureClues.h"

namespace korv {

struct Cell {
    int column;
    int row;

    bool operator==(const Cell&) const = default;
};

// What every cell of a stroke is given: the change of its first press, to cells in the state that its first
// cell had before it.
struct StrokeChange {
    Button button;
    CellState from;

    bool operator==(const StrokeChange&) const = default;
};

// The line a stroke keeps to, chosen by the first move that leaves its first cell's row or column.
enum class StrokeLine : std::uint8_t { Undecided, Row, Column };

struct Stroke {
    StrokeChange change;
    Cell first;
    Cell last;  // the cell the stroke reached last
    StrokeLine line = StrokeLine::Undecided;
    // Cells changed so far: the first change begins a step of the history and the others join it.
    int changed = 0;
};

struct GameState {
    std::array<CellState, kCellCount> board{};
    std::array<std::int32_t, kCellCount> solution{};
    // The clues of `solution`; the label tables below are derived from them.
    PictureClues clues{kBoardSide, kBoardSide};
    // Slot 0 of a line is the run nearest the board: the lowest run of a column, the rightmost of a row.
    std::array<std::int32_t, kCellCount> rowClues{};
    std::array<std::int32_t, kCellCount> columnClues{};
    std::int32_t correctMarks = 0;
    std::int32_t wrongMarks = 0;
    std::int32_t targetMarks = 0;
    bool puzzleStarted = false;
    bool soundOn = false;
    // Crossed-off and contradicted clue numbers shown; the settings window's box is the setting itself.
    bool clueHelpOn = false;
    std::string currentPuzzle;
    // Emptied by each new game.
    MoveHistory history;
    // Open while the button of a press is held (or, for the keys, until another key is used).
    std::optional<Stroke> stroke;

    // A built-in title, or a generated one ("Random 4711"). Any other title keeps the picture loaded last:
    // the player replays it.
    void LoadSolution(std::string_view title);
    void CountTargetMarks();
};

// The cell's mark as it counts: Full, Dot or Empty.
inline CellState MarkAt(const GameState& game, Cell cell) {
    return Normalized(game.board[static_cast<std::size_t>(CellIndex(cell.column, cell.row))]);
}

// Whether a paint that finds `chosen` in the chooser starts a new game: always before the first game, and
// whenever `chosen` differs from the title in play byte for byte. An emptied chooser is a title like any
// other, so it starts a game (replaying the picture before), and so does every title chosen after it.
bool StartsNewGame(const GameState& game, std::string_view chosen);

// A new game of `title`: its picture loaded by LoadSolution's rule, its clues worked out, the board cleared,
// the counters, the history and any stroke reset.
void StartPuzzle(GameState& game, std::string_view title);

// The one game of the program; tests make their own GameState.
GameState& Game();

}  // namespace korv
