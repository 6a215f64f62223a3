// The game in play: the player's board, the hidden picture, its clues, the win counters, the history of
// the board's changes and the settings copy.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/MoveHistory.h"

namespace korv {

enum CellState : std::int32_t { Empty = 0, Full = 1, Dot = -1 };

inline constexpr int kBoardSide = 20;
inline constexpr int kCellCount = kBoardSide * kBoardSide;

// Column-major, like the built-in pictures, so a picture copies into `solution` value for value.
constexpr int CellIndex(int column, int row) { return column * kBoardSide + row; }

struct GameState {
    std::array<CellState, kCellCount> board{};
    std::array<std::int32_t, kCellCount> solution{};
    std::array<std::int32_t, kCellCount> rowClues{};
    std::array<std::int32_t, kCellCount> columnClues{};
    std::int32_t correctMarks = 0;
    std::int32_t wrongMarks = 0;
    std::int32_t targetMarks = 0;
    bool puzzleStarted = false;
    bool soundOn = false;
    std::string currentPuzzle;
    // Emptied by each new game.
    MoveHistory history;

    void ResetCounters();
    // A built-in title, or a generated one ("Random 4711"). Any other title keeps the picture loaded last:
    // the player replays it.
    void LoadSolution(std::string_view title);
    // Leaves the counters alone; a new game resets them separately.
    void ClearBoard();
    void CountTargetMarks();
};

// The one game of the program; tests make their own GameState.
GameState& Game();

}  // namespace korv
