// The info window's help text scroller as a plain state machine: ten labels sliding 2 px per tick.
#pragma once

#include <array>

#include "game/StoredTexts.h"

namespace korv {

inline constexpr int kInfoLabelCount = 10;
// The help's last ten lines fill the ten labels.
inline constexpr int kLastTopLine = kHelpLineCount - kInfoLabelCount + 1;
static_assert(kLastTopLine % 2 == 1, "the text rests with an odd line on top: the help needs an even count of lines");

// The text rests with an odd line on top; each press of an arrow scrolls it two lines, to the next resting line.
struct InfoScroller {
    int topLine = 1;
    // The resting line the scroll runs to; the text moves while it stands anywhere else.
    int targetLine = 1;
    // Index 0 is `tekst01`.
    std::array<int, kInfoLabelCount> labelTop = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    // The help line (1..kHelpLineCount) each label shows; 0 until the first tick sets lines 1..10.
    std::array<int, kInfoLabelCount> labelLine{};

    // One timer tick. Presses only set the target; the tick does all the moving.
    void Tick();
    bool ScrollsUp() const;
    bool ScrollsDown() const;

    // `knopupxClick`: one more step up, or during a scroll down a turn back to the resting line above. True
    // when the arrow's end cue is to be played: the text rests at line 1 and nothing moves.
    bool ClickUp(bool soundOn);
    // `knopdownxClick`: the same towards the last resting line.
    bool ClickDown(bool soundOn);
    // A held arrow's or key's repeat: as a click, but never more than one step beyond the resting line the
    // text reaches next, so that the scroll stops soon after the release.
    bool RepeatUp(bool soundOn);
    bool RepeatDown(bool soundOn);
};

// The program's one scroller, kept across openings of the window; tests make their own.
InfoScroller& Scroller();

}  // namespace korv
