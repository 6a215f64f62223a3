// Animation steps: frame n comes up, then frame n - 1 (5 before 1) goes down.
#include "game/WinAnimation.h"

namespace korv {

std::optional<FrameChange> WinAnimation::Tick() {
    std::optional<FrameChange> change;
    if (nextFrame >= 1 && nextFrame <= kWinFrameCount)
        change = FrameChange{nextFrame, nextFrame == 1 ? kWinFrameCount : nextFrame - 1};
    ++nextFrame;
    if (nextFrame == kWinFrameCount + 1) nextFrame = 1;
    return change;
}

WinAnimation& Animation() {
    static WinAnimation animation;
    return animation;
}

}  // namespace korv
