// The presses that changed a cell since the game started, for taking them back and doing them again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/Button.h"

namespace korv {

// Far more changes than a 20 x 20 picture needs; past it the oldest are forgotten.
inline constexpr int kHistoryCapacity = 4096;

// Enough to run the press again, or to reverse it, through the marking rules.
struct MoveStep {
    std::int8_t column;
    std::int8_t row;
    std::int8_t before;  // the cell's state before the press
    Button button;
    // Part of the same stroke as the step before it: undone and done again with it.
    bool joinsPrevious = false;

    bool operator==(const MoveStep&) const = default;
};

// A ring of fixed size: recording, undoing and redoing allocate nothing.
class MoveHistory {
public:
    void Clear();
    // Forgets the steps taken back, so they cannot be done again, and the oldest step when full.
    void Record(MoveStep step);
    // The latest step still in effect, which is from now on taken back; none when there is none.
    std::optional<MoveStep> TakeBack();
    // The step taken back last, which is from now on in effect again.
    std::optional<MoveStep> DoAgain();

    // Whether the step that DoAgain would give next belongs to the stroke of the one it gave last.
    bool NextJoinsStroke() const;

    // Read out for a saved game: the steps held, oldest first, of which the first StepsInEffect() are in effect
    // and the rest taken back.
    int StepsHeld() const { return held_; }
    int StepsInEffect() const { return inEffect_; }
    MoveStep StepAt(int fromOldest) const { return steps_[Slot(oldest_, fromOldest)]; }
    // The history as read out: at most kHistoryCapacity steps, inEffect of them in effect.
    void Restore(std::span<const MoveStep> steps, int inEffect);

private:
    static std::size_t Slot(int oldest, int fromOldest) {
        return static_cast<std::size_t>((oldest + fromOldest) % kHistoryCapacity);
    }
    MoveStep& at(int fromOldest) { return steps_[Slot(oldest_, fromOldest)]; }

    std::array<MoveStep, kHistoryCapacity> steps_{};
    int oldest_ = 0;
    int held_ = 0;
    int inEffect_ = 0;
};

}  // namespace korv
