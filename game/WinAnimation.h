// The win window's five-frame animation as plain logic: which of Image1..Image5 comes up at each step.
#pragma once

#include <cstdint>
#include <optional>

namespace korv {

inline constexpr int kWinFrameCount = 5;

struct FrameChange {
    int shown;   // image number 1..5, to be made visible first
    int hidden;  // image number 1..5, hidden after it, so a frame is up at every moment
};

struct WinAnimation {
    // The image the next step brings up; 0 before the first step. Image1 is up until a change says otherwise.
    std::int32_t nextFrame = 0;

    // One 400 ms step; nothing to apply on the very first one, which only starts the cycle at frame 1.
    std::optional<FrameChange> Tick();
};

// The program's one animation, running whether the window is shown or not; tests make their own.
WinAnimation& Animation();

}  // namespace korv
