// Animation steps: frame n comes up, then frame n - 1 (5 before 1) goes down.
#include "game/WinAnimation.h"

#include <cstddef>

namespace korv {

std::optional<FrameChange> WinAnimation::Tick() {
    std::optional<FrameChange> change;
    if (nextFrame >= 1 && nextFrame <= kWinFrameCount) {
        const int shown = nextFrame;
        const int hidden = shown == 1 ? kWinFrameCount : shown - 1;
        frameVisible[static_cast<std::size_t>(shown - 1)] = true;
        frameVisible[static_cast<std::size_t>(hidden - 1)] = false;
        change = FrameChange{shown, hidden};
    }
    ++nextFrame;
    if (nextFrame == kWinFrameCount + 1) nextFrame = 1;
    return change;
}

WinAnimation& Animation() {
    static WinAnimation animation;
    return animation;
}

}  // namespace korv
