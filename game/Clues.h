// Run-length clues worked out from the hidden picture, and what each clue label shows.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/GameState.h"

namespace korv {

// A line holds at most ten runs, but only six labels stand beside it: the six runs nearest the board.
inline constexpr int kMostRuns = (kBoardSide + 1) / 2;
inline constexpr int kClueSlotsShown = 6;

// The runs of filled cells of one line, in the order the line was walked.
struct LineRuns {
    std::array<std::int32_t, kMostRuns> lengths{};
    int count = 0;

    auto operator<=>(const LineRuns&) const = default;
};

// Walks `cellCount` (at most 20) cells, step 0 first, asking `filledAt(step)` of each.
template <typename FilledAt>
constexpr LineRuns RunsAlong(int cellCount, FilledAt filledAt) {
    LineRuns runs;
    std::int32_t length = 0;
    for (int step = 0; step <= cellCount; ++step) {
        if (step < cellCount && filledAt(step)) {
            ++length;
        } else if (length > 0) {
            runs.lengths[static_cast<std::size_t>(runs.count++)] = length;
            length = 0;
        }
    }
    return runs;
}

// Slot 0 of a line is the run nearest the board: the lowest run of a column, the rightmost of a row.
void ComputeClues(GameState& game);

// `bov` labels stand above the columns, `zyk` labels left of the rows.
enum class ClueFamily { Column, Row };

// The clue behind a label, numbered as in its name: line 1..20, slot 1..6 (bov03x02: Column, 3, 2).
std::int32_t LabelClue(const GameState& game, ClueFamily family, int lineNumber, int slotNumber);

// Room for any 32-bit value in decimal.
using ClueTextBuffer = std::array<char, 11>;

// The label text of a clue: its decimal digits, or the empty text for 0. Points into `out`.
std::string_view ClueText(std::int32_t value, ClueTextBuffer& out);

}  // namespace korv
