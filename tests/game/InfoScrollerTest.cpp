// Tests of the info window's help text scroller.
#include "game/InfoScroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <random>
#include <utility>

#include "game/StoredTexts.h"

namespace korv {
namespace {

// The resting tops of the ten labels: 10 px apart, from 30 down to 120.
constexpr std::array<int, kInfoLabelCount> kRestTops = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
constexpr int kUp = -1;
constexpr int kDown = 1;

// Labels from the top of the screen down: (top, help line).
std::array<std::pair<int, int>, kInfoLabelCount> OnScreen(const InfoScroller& s) {
    // Labels are reused as the text scrolls, so array order is not screen order. Sorting by top
    // gives screen order.
    std::array<std::pair<int, int>, kInfoLabelCount> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = {s.labelTop[i], s.labelLine[i]};
    std::sort(labels.begin(), labels.end());
    return labels;
}

// Only the set of tops matters at rest, not which label holds which slot.
bool AtRest(const InfoScroller& s) {
    std::array<int, kInfoLabelCount> tops = s.labelTop;
    std::sort(tops.begin(), tops.end());
    return tops == kRestTops;
}

bool Scrolls(const InfoScroller& s) { return s.ScrollsUp() || s.ScrollsDown(); }

// How far the text has scrolled from its start, in pixels, as the screen shows it.
int Position(const InfoScroller& s) {
    return (s.topLine - 1) * 10 + 30 - *std::min_element(s.labelTop.begin(), s.labelTop.end());
}

// Ticks until the scroll has ended; the number of ticks it took.
int ScrollToEnd(InfoScroller& s) {
    int ticks = 0;
    // The cap of 1000 ticks ends the loop even if a scroll never stops.
    while (Scrolls(s) && ticks < 1000) {
        s.Tick();
        ++ticks;
    }
    return ticks;
}

// At rest with `topLine` on top, reached by single steps.
InfoScroller RestingAt(int topLine) {
    InfoScroller s;
    s.Tick();
    // Each click scrolls two lines, so the resting top lines reached are 1, 3, 5, and so on.
    while (s.topLine < topLine) {
        s.ClickDown(false);
        ScrollToEnd(s);
    }
    return s;
}

// True when the scroller asks for the bump cue.
bool Press(InfoScroller& s, int way, bool soundOn) { return way == kDown ? s.ClickDown(soundOn) : s.ClickUp(soundOn); }

void ExpectTenConsecutiveLines(const InfoScroller& s) {
    const auto labels = OnScreen(s);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].second, s.topLine + static_cast<int>(i)) << "label " << i << " from the top";
        EXPECT_EQ(labels[i].first, labels[0].first + 10 * static_cast<int>(i)) << "label " << i << " from the top";
    }
    // While moving, the labels may lie up to 8 px beyond the resting range of 30 to 120.
    EXPECT_GE(labels.front().first, 22);
    EXPECT_LE(labels.back().first, 128);
}

TEST(InfoScroller, FirstTickShowsLinesOneToTen) {
    InfoScroller s;
    EXPECT_EQ(s.labelLine, (std::array<int, kInfoLabelCount>{}));
    s.Tick();
    EXPECT_EQ(s.labelTop, kRestTops);
    EXPECT_EQ(s.labelLine, (std::array<int, kInfoLabelCount>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(s.topLine, 1);
}

TEST(InfoScroller, OneDownClickScrollsTwoLinesInTenTicks) {
    InfoScroller s;
    s.Tick();
    // No cue, because the text can move down.
    EXPECT_FALSE(s.ClickDown(true));
    for (int tick = 0; tick < 5; ++tick) s.Tick();
    EXPECT_EQ(s.labelTop[0], 120);
    EXPECT_EQ(s.labelLine[0], 11);
    EXPECT_EQ(s.topLine, 2);
    EXPECT_TRUE(s.ScrollsDown());
    for (int tick = 0; tick < 5; ++tick) s.Tick();
    EXPECT_EQ(s.labelTop[1], 120);
    EXPECT_EQ(s.labelLine[1], 12);
    EXPECT_EQ(s.topLine, 3);
    EXPECT_FALSE(Scrolls(s));
    EXPECT_EQ(s.labelTop[2], 30);
    const auto rest = s.labelTop;
    for (int tick = 0; tick < 20; ++tick) s.Tick();
    EXPECT_EQ(s.labelTop, rest);
}

TEST(InfoScroller, AClickAStepEachWayCrossesTheWholeText) {
    constexpr int kSteps = (kLastTopLine - 1) / 2;
    InfoScroller s;
    s.Tick();
    for (int click = 1; click <= kSteps; ++click) {
        s.ClickDown(false);
        EXPECT_EQ(ScrollToEnd(s), 10) << "down click " << click;
        EXPECT_EQ(s.topLine, 1 + 2 * click);
        EXPECT_TRUE(AtRest(s));
    }
    const auto labels = OnScreen(s);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i].second, kLastTopLine + static_cast<int>(i));
    // The last screen shows the last top line plus nine, which is the final help line.
    EXPECT_EQ(labels.back().second, kHelpLineCount);
    for (int click = 1; click <= kSteps; ++click) {
        s.ClickUp(false);
        EXPECT_EQ(ScrollToEnd(s), 10) << "up click " << click;
        EXPECT_EQ(s.topLine, kLastTopLine - 2 * click);
        EXPECT_TRUE(AtRest(s));
    }
    EXPECT_EQ(s.labelTop, kRestTops) << "tekst01 back on top";
}

// Every press at a resting end asks for the cue (a held key bumps at every repeat); a press towards the end
// while the text still moves there does not.
TEST(InfoScroller, APressAtARestingEndAsksForItsCueWithSoundOnAndMovesNothing) {
    // The cue is asked for only with sound on. Otherwise the behaviour is the same.
    for (const bool soundOn : {false, true}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        InfoScroller s;
        s.Tick();
        EXPECT_EQ(s.ClickUp(soundOn), soundOn);
        EXPECT_EQ(s.ClickUp(soundOn), soundOn) << "a second press before the tick";
        EXPECT_EQ(s.RepeatUp(soundOn), soundOn);
        s.Tick();
        EXPECT_FALSE(Scrolls(s));
        EXPECT_EQ(s.labelTop, kRestTops);

        // Two lines before the end, a down press still has a step to make, so it asks for no cue.
        s = RestingAt(kLastTopLine - 2);
        EXPECT_FALSE(s.ClickDown(soundOn));
        s.Tick();
        EXPECT_FALSE(s.ClickDown(soundOn)) << "still moving to the last line";
        ScrollToEnd(s);
        ASSERT_EQ(s.topLine, kLastTopLine);
        const auto rest = s.labelTop;
        // Only now, at rest on the last line, does a down press ask for the cue.
        EXPECT_EQ(s.ClickDown(soundOn), soundOn);
        EXPECT_EQ(s.RepeatDown(soundOn), soundOn);
        s.Tick();
        EXPECT_FALSE(Scrolls(s));
        EXPECT_EQ(s.labelTop, rest);
        EXPECT_EQ(s.topLine, kLastTopLine);
    }
}

struct PressesCase {
    const char* name;
    int fromLine;
    int way;
    int presses;
    int ticksApart;  // 2 ticks are a tenth of a second
    int toLine;
    int ticks;  // from the first press until the text rests
    int cues;
};

// Lets gtest show each case by its name.
void PrintTo(const PressesCase& c, std::ostream* out) { *out << c.name; }

class InfoScrollerPresses : public ::testing::TestWithParam<PressesCase> {};

TEST_P(InfoScrollerPresses, EachPressDuringAStepAddsAStepUpToTheEnd) {
    const PressesCase& c = GetParam();
    InfoScroller s = RestingAt(c.fromLine);
    int cues = 0;
    int ticks = 0;
    // No ticks follow the last press. ScrollToEnd then counts the rest of the scroll.
    for (int press = 1; press <= c.presses; ++press) {
        cues += Press(s, c.way, true) ? 1 : 0;
        if (press == c.presses) break;
        for (int tick = 0; tick < c.ticksApart; ++tick, ++ticks) s.Tick();
    }
    ticks += ScrollToEnd(s);
    EXPECT_EQ(s.topLine, c.toLine);
    EXPECT_TRUE(AtRest(s));
    ExpectTenConsecutiveLines(s);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(cues, c.cues);
}

// Worked example for the 0.8 s case: from 14 lines before the end, seven steps reach it. With
// presses 16 ticks apart, each 10-tick step ends before the next press, so the count is 7 × 16 =
// 112 ticks. The eighth press finds the text resting at the end, which gives the one cue. In the
// last case, only one step is left, so the extra presses fall while the text moves and stay
// silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoScrollerPresses,
    ::testing::Values(PressesCase{"three Down a tenth of a second apart", 1, kDown, 3, 2, 7, 30, 0},
                      PressesCase{"eight Down a tenth apart end at the last line", kLastTopLine - 14, kDown, 8, 2,
                                  kLastTopLine, 70, 0},
                      PressesCase{"eight Down 0.8 s apart, the last at the end", kLastTopLine - 14, kDown, 8, 16,
                                  kLastTopLine, 112, 1},
                      PressesCase{"two Down, the second just before the step ends", 5, kDown, 2, 9, 9, 20, 0},
                      PressesCase{"three Up a tick apart", kLastTopLine, kUp, 3, 1, kLastTopLine - 6, 30, 0},
                      PressesCase{"eight Up before a tick end at line 1", 15, kUp, 8, 0, 1, 70, 0},
                      PressesCase{"three Down near the end stop there, silent", kLastTopLine - 2, kDown, 3, 2,
                                  kLastTopLine, 10, 0}));

struct TurnCase {
    const char* name;
    int fromLine;
    int way;
    int presses;
    int ticks;  // before the turn
    int backPresses;
    int toLine;
    int ticksToRest;  // after the turn
};

void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class InfoScrollerTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(InfoScrollerTurns, APressTheOtherWayTurnsTheScrollBackToTheNearestRestingLineThatWay) {
    const TurnCase& c = GetParam();
    InfoScroller s = RestingAt(c.fromLine);
    for (int press = 0; press < c.presses; ++press) Press(s, c.way, true);
    for (int tick = 0; tick < c.ticks; ++tick) s.Tick();
    // A press against a moving scroll asks for no cue.
    for (int press = 0; press < c.backPresses; ++press) EXPECT_FALSE(Press(s, -c.way, true)) << "the text moves";
    const int before = Position(s);
    int ticks = 0;
    while (Scrolls(s) && ticks < 1000) {
        s.Tick();
        ++ticks;
        // After the turn, the text moves back 2 px a tick, against the first direction.
        ASSERT_EQ(Position(s), before - 2 * c.way * ticks) << "tick " << ticks << " after the turn";
    }
    EXPECT_EQ(s.topLine, c.toLine);
    EXPECT_TRUE(AtRest(s));
    EXPECT_EQ(ticks, c.ticksToRest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InfoScrollerTurns,
    ::testing::Values(TurnCase{"Up 3 ticks into a step down", 3, kDown, 1, 3, 1, 3, 3},
                      TurnCase{"Up past the step's first jump", 3, kDown, 1, 7, 1, 3, 7},
                      TurnCase{"Up drops the steps still to come", 3, kDown, 2, 12, 1, 5, 2},
                      TurnCase{"two Up: back, and a step further", 3, kDown, 1, 3, 2, 1, 13},
                      TurnCase{"Up in the first step: back to line 1", 1, kDown, 1, 3, 1, 1, 3},
                      TurnCase{"Down 5 ticks into a step up", 15, kUp, 1, 5, 1, 15, 5}));

TEST(InfoScroller, RepeatsAddAStepOnlyWhenNoneIsWaiting) {
    InfoScroller s = RestingAt(1);
    s.ClickDown(false);
    s.RepeatDown(false);
    // Two steps, 10 ticks each.
    EXPECT_EQ(ScrollToEnd(s), 20) << "a repeat during a step adds the next";

    s = RestingAt(1);
    s.ClickDown(false);
    s.ClickDown(false);
    s.RepeatDown(false);
    EXPECT_EQ(ScrollToEnd(s), 20) << "a repeat while a step waits adds none";
    EXPECT_EQ(s.topLine, 5);

    s = RestingAt(5);
    // At rest, a repeat starts a step just as a press does.
    s.RepeatDown(false);
    for (int tick = 0; tick < 3; ++tick) s.Tick();
    s.RepeatUp(false);
    EXPECT_EQ(ScrollToEnd(s), 3) << "a repeat the other way turns back as a press does";
    EXPECT_EQ(s.topLine, 5);
}

// A key held from line 1: a press, then a repeat before every tick. The text moves at every tick while held,
// and stops at the resting line after the next.
TEST(InfoScroller, AHeldKeyScrollsWithoutPauseAndStopsSoonAfterTheRelease) {
    InfoScroller s = RestingAt(1);
    s.ClickDown(false);
    for (int tick = 1; tick <= 25; ++tick) {
        s.RepeatDown(false);
        s.Tick();
        // 2 px a tick with no pause between steps: after 25 ticks the text is 50 px down.
        ASSERT_EQ(Position(s), 2 * tick);
    }
    // 50 px is five lines, so the top line is 1 + 5.
    ASSERT_EQ(s.topLine, 6);
    EXPECT_EQ(ScrollToEnd(s), 15);
    EXPECT_EQ(s.topLine, 9);
    EXPECT_TRUE(AtRest(s));
}

// Whatever the player presses, the labels show ten consecutive lines in screen order, a running scroll moves
// the text 2 px a tick, and every scroll ends at rest with an odd top line.
TEST(InfoScroller, RandomPressesKeepTheLinesInOrderAndEndEveryScrollAtRest) {
    // A fixed seed, so a failure repeats at the same step.
    std::mt19937 random(7);
    // Draws 0 to 3 press or repeat; the other eight of the twelve values tick. Ticks are two
    // thirds of all actions.
    std::uniform_int_distribution<int> action(0, 11);
    InfoScroller s;
    s.Tick();
    for (int step = 0; step < 20000; ++step) {
        switch (action(random)) {
            case 0: s.ClickUp(true); break;
            case 1: s.ClickDown(true); break;
            case 2: s.RepeatUp(true); break;
            case 3: s.RepeatDown(true); break;
            default: {
                const bool scrolled = Scrolls(s);
                const int before = Position(s);
                s.Tick();
                ASSERT_GE(s.topLine, 1);
                ASSERT_LE(s.topLine, kLastTopLine);
                EXPECT_EQ(std::abs(Position(s) - before), scrolled ? 2 : 0) << "step " << step;
                // A scroll that ended on this tick must rest on an odd top line.
                if (scrolled && !Scrolls(s)) {
                    EXPECT_EQ(s.topLine % 2, 1) << "step " << step;
                    EXPECT_TRUE(AtRest(s)) << "step " << step;
                }
                ExpectTenConsecutiveLines(s);
                // Stops at the first step that fails, rather than reporting on the thousands of
                // steps that follow.
                if (HasFailure()) FAIL() << "step " << step;
            }
        }
    }
}

}  // namespace
}  // namespace korv
