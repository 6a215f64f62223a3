// The info window's help text scroller as a plain state machine: ten labels sliding 2 px per tick.
#pragma once

#include <array>

namespace korv {

inline constexpr int kInfoLabelCount = 10;
inline constexpr int kLastTopLine = 15;  // lines 15..24 fill the ten labels

struct InfoScroller {
    int topLine = 1;
    bool upScroll = false;
    bool downScroll = false;
    // Index 0 is `tekst01`.
    std::array<int, kInfoLabelCount> labelTop = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    // The help line (1..24) each label shows; 0 until the first tick sets lines 1..10.
    std::array<int, kInfoLabelCount> labelLine{};

    // One timer tick. Clicks only set flags; the tick does all the moving.
    void Tick();
    // `knopupxClick`: true when the arrow's end cue is to be played (already at line 1, not yet scrolling).
    bool ClickUp(bool soundOn);
    // `knopdownxClick`: the same at the last resting line.
    bool ClickDown(bool soundOn);
};

// The program's one scroller, kept across openings of the window; tests make their own.
InfoScroller& Scroller();

}  // namespace korv
