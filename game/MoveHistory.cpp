// The history's ring: the steps in effect first, then those taken back.
#include "game/MoveHistory.h"

namespace korv {

void MoveHistory::Clear() {
    oldest_ = 0;
    held_ = 0;
    inEffect_ = 0;
}

void MoveHistory::Record(MoveStep step) {
    // Steps taken back lie after the inEffect_ ones, so this drops them.
    held_ = inEffect_;
    // When the ring is full, the oldest slot is given up, and the new step takes the last
    // position, which falls on the slot just freed.
    if (held_ == kHistoryCapacity) {
        oldest_ = (oldest_ + 1) % kHistoryCapacity;
        --held_;
    }
    at(held_) = step;
    inEffect_ = ++held_;
}

std::optional<MoveStep> MoveHistory::TakeBack() {
    if (inEffect_ == 0) return std::nullopt;
    return at(--inEffect_);
}

std::optional<MoveStep> MoveHistory::DoAgain() {
    if (inEffect_ == held_) return std::nullopt;
    return at(inEffect_++);
}

void MoveHistory::Restore(std::span<const MoveStep> steps, int inEffect) {
    Clear();
    // Clear set oldest_ to 0, so the steps fill the slots from 0 in the order given.
    for (const MoveStep& step : steps) steps_[static_cast<std::size_t>(held_++)] = step;
    inEffect_ = inEffect;
}

bool MoveHistory::NextJoinsStroke() const {
    return inEffect_ < held_ && steps_[Slot(oldest_, inEffect_)].joinsPrevious;
}

}  // namespace korv
