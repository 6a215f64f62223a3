// Positions of random play on a picture, correct marks at random between whole hints, for the hint's checks and benchmark.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <utility>

#include "game/BuiltInPictures.h"
#include "game/Clues.h"
#include "game/HintLesson.h"
#include "game/PictureRandom.h"

namespace korv {

// Few enough random marks that line logic still stalls on expert pictures, where contradictions come in.
inline constexpr int kHintsToARandomMark = 16;

// Games of `picture` from the empty board, one after another, until `positions` were visited. At each move of a
// game, one in kHintsToARandomMark a correct mark on a random unmarked cell; otherwise the position is visited:
// `visit(game, lesson)` presses H as it likes and returns whether it marked a step, and where it did not (a
// stall), the move is a random mark after all. The same moves on every machine for a seed.
template <typename Visit>
void PlayAtRandom(const BuiltInPicture& picture, std::uint64_t seed, int positions, PressEffects& effects, Visit visit) {
    PictureRandom random(seed);
    GameState fresh;
    fresh.solution = picture;
    ComputeClues(fresh);
    fresh.CountTargetMarks();
    for (int visited = 0; visited < positions;) {
        GameState game = fresh;
        HintLesson lesson;
        std::array<int, kCellCount> order{};
        std::iota(order.begin(), order.end(), 0);
        for (int i = kCellCount - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.Below(i + 1))]);
        std::size_t next = 0;
        while (visited < positions && !PictureComplete(game)) {
            if (random.Below(kHintsToARandomMark) != 0) {
                ++visited;
                if (visit(game, lesson)) continue;
            }
            const auto cellAt = [&](std::size_t i) { return Cell{order[i] / kBoardSide, order[i] % kBoardSide}; };
            while (MarkAt(game, cellAt(next)) != Empty) ++next;
            const Cell cell = cellAt(next);
            PressCell(game, picture[static_cast<std::size_t>(order[next])] == 1 ? Button::Left : Button::Right, cell, effects);
        }
    }
}

}  // namespace korv
