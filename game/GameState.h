// The game in play: the player's board, the hidden picture, its clues, the win counters and the history of
// the board's changes; what undo restores and nothing of the interface around it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/Board.h"
#include "game/MoveHistory.h"
#include "game/PictureClues.h"

namespace korv {

struct Cell {
    int column;
    int row;

    bool operator==(const Cell&) const = default;
};

struct GameState {
    std::array<CellState, kCellCount> board{};
    std::array<std::int32_t, kCellCount> solution{};
    // The clues of `solution`, the one form they are kept in.
    PictureClues clues{kBoardSide, kBoardSide};
    std::int32_t correctMarks = 0;
    std::int32_t wrongMarks = 0;
    std::int32_t targetMarks = 0;
    bool puzzleStarted = false;
    std::string currentPuzzle;
    // Emptied by each new game.
    MoveHistory history;

    // A built-in title, or a generated one ("Random 4711"): true. Any other title keeps the picture loaded last:
    // the player replays it.
    bool LoadSolution(std::string_view title);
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
// the counters and the history reset. A title that names no picture leaves `currentPuzzle` the title of the
// picture replayed (but before the first picture, when nothing is in play).
void StartPuzzle(GameState& game, std::string_view title);

// The one game of the program; tests make their own GameState.
GameState& Game();

}  // namespace korv
