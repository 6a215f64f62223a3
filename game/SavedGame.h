// The picture in play as the game keeps it between runs: taken from the game, written as text, read back
// strictly and put back into a game that plays on as before.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Board.h"
#include "game/GameState.h"
#include "game/MoveHistory.h"

namespace korv {

inline constexpr std::string_view kSavedGameMagic = "korvanite-game";
inline constexpr int kSavedGameVersion = 1;

// The most hints a saved game may count, far more than a player asks for.
inline constexpr std::int64_t kMostHints = 999'999'999;

struct SavedGame {
    std::string title;
    // Each cell's mark as it counts: Empty, Full or Dot.
    std::array<CellState, kCellCount> board{};
    // The board before the oldest step kept: the ring forgets steps past its capacity, and the steps in
    // effect must lead from this board to `board` by the marking rules.
    std::array<CellState, kCellCount> historyStart{};
    // Oldest first: the first stepsInEffect are in effect, the rest taken back (the next one to do again first).
    std::vector<MoveStep> steps;
    int stepsInEffect = 0;
    Cell cursor{0, 0};
    std::int64_t playMilliseconds = 0;
    std::int64_t hintsUsed = 0;

    bool operator==(const SavedGame&) const = default;
};

// The game in play (after its first picture has started), with what the window keeps beside it.
SavedGame SaveGame(const GameState& game, Cell cursor, std::int64_t playMilliseconds, std::int64_t hintsUsed);

// The first line names the format and its version, then one item a line.
std::string WriteSavedGame(const SavedGame& saved);

// A saved game, or why the text is none: error is empty exactly when the text was read whole.
struct SavedGameReading {
    SavedGame game;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Refuses, with a short reason, anything WriteSavedGame could not have written of a real game: another kind of
// text, a newer version, an over-long line, a number out of range, a title that names no picture, a history that
// does not replay onto its board, a text cut short or with more after its end.
SavedGameReading ReadSavedGame(std::string_view text);

// A new game of the saved title, with the saved board, counters worked out from it and the saved history, so that
// presses, undo and redo go on as before the save. `saved` is one that ReadSavedGame or SaveGame gave.
void RestoreGame(GameState& game, const SavedGame& saved);

}  // namespace korv
