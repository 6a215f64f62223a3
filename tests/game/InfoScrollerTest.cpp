// Tests of the info window's help text scroller.
#include "game/InfoScroller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>
#include <utility>

namespace korv {
namespace {

constexpr std::array<int, kInfoLabelCount> kRestTops = {30, 40, 50, 60, 70, 80, 90, 100, 110, 120};

// Labels from the top of the screen down: (top, help line).
std::array<std::pair<int, int>, kInfoLabelCount> OnScreen(const InfoScroller& s) {
    std::array<std::pair<int, int>, kInfoLabelCount> labels{};
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = {s.labelTop[i], s.labelLine[i]};
    std::sort(labels.begin(), labels.end());
    return labels;
}

bool AtRest(const InfoScroller& s) {
    std::array<int, kInfoLabelCount> tops = s.labelTop;
    std::sort(tops.begin(), tops.end());
    return tops == kRestTops;
}

// Ticks until the scroll has ended; the number of ticks it took.
int ScrollToEnd(InfoScroller& s) {
    int ticks = 0;
    while ((s.upScroll || s.downScroll) && ticks < 100) {
        s.Tick();
        ++ticks;
    }
    return ticks;
}

void ExpectTenConsecutiveLines(const InfoScroller& s) {
    const auto labels = OnScreen(s);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].second, s.topLine + static_cast<int>(i)) << "label " << i << " from the top";
        EXPECT_EQ(labels[i].first, labels[0].first + 10 * static_cast<int>(i)) << "label " << i << " from the top";
    }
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
    EXPECT_FALSE(s.ClickDown(true));
    for (int tick = 0; tick < 5; ++tick) s.Tick();
    EXPECT_EQ(s.labelTop[0], 120);
    EXPECT_EQ(s.labelLine[0], 11);
    EXPECT_EQ(s.topLine, 2);
    EXPECT_TRUE(s.downScroll);
    for (int tick = 0; tick < 5; ++tick) s.Tick();
    EXPECT_EQ(s.labelTop[1], 120);
    EXPECT_EQ(s.labelLine[1], 12);
    EXPECT_EQ(s.topLine, 3);
    EXPECT_FALSE(s.downScroll);
    EXPECT_EQ(s.labelTop[2], 30);
    const auto rest = s.labelTop;
    for (int tick = 0; tick < 20; ++tick) s.Tick();
    EXPECT_EQ(s.labelTop, rest);
}

TEST(InfoScroller, SevenClicksEachWayCrossTheWholeText) {
    InfoScroller s;
    s.Tick();
    for (int click = 1; click <= 7; ++click) {
        s.ClickDown(false);
        EXPECT_EQ(ScrollToEnd(s), 10) << "down click " << click;
        EXPECT_EQ(s.topLine, 1 + 2 * click);
        EXPECT_TRUE(AtRest(s));
    }
    const auto labels = OnScreen(s);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i].second, 15 + static_cast<int>(i));
    for (int click = 1; click <= 7; ++click) {
        s.ClickUp(false);
        EXPECT_EQ(ScrollToEnd(s), 10) << "up click " << click;
        EXPECT_EQ(s.topLine, 15 - 2 * click);
        EXPECT_TRUE(AtRest(s));
    }
    EXPECT_EQ(s.labelTop, kRestTops) << "tekst01 back on top";
}

TEST(InfoScroller, ArrowAtItsEndPlaysItsCueOnlyWhenIdleAndDoesNotMove) {
    for (const bool soundOn : {false, true}) {
        InfoScroller s;
        s.Tick();
        EXPECT_EQ(s.ClickUp(soundOn), soundOn);
        EXPECT_FALSE(s.ClickUp(soundOn)) << "flag already set";
        s.Tick();
        EXPECT_FALSE(s.upScroll);
        EXPECT_EQ(s.labelTop, kRestTops);

        for (int click = 0; click < 7; ++click) {
            EXPECT_FALSE(s.ClickDown(soundOn)) << "not yet at the last line";
            ScrollToEnd(s);
        }
        const auto rest = s.labelTop;
        EXPECT_EQ(s.ClickDown(soundOn), soundOn);
        s.Tick();
        EXPECT_FALSE(s.downScroll);
        EXPECT_EQ(s.labelTop, rest);
        EXPECT_EQ(s.topLine, kLastTopLine);
    }
}

TEST(InfoScroller, SameArrowAgainNeitherLengthensNorSounds) {
    InfoScroller s;
    s.Tick();
    s.ClickDown(true);
    for (int tick = 0; tick < 3; ++tick) s.Tick();
    EXPECT_FALSE(s.ClickDown(true));
    EXPECT_EQ(ScrollToEnd(s), 7);
    EXPECT_EQ(s.topLine, 3);
}

TEST(InfoScroller, OtherArrowStopsAtTheNextTickAndALaterScrollEndsAtRest) {
    InfoScroller s;
    s.Tick();
    s.ClickDown(true);
    for (int tick = 0; tick < 3; ++tick) s.Tick();
    EXPECT_EQ(s.ClickUp(true), true) << "still at line 1: the up arrow's end cue";
    const InfoScroller before = s;
    s.Tick();
    EXPECT_FALSE(s.upScroll);
    EXPECT_FALSE(s.downScroll);
    EXPECT_EQ(s.labelTop, before.labelTop) << "stopped 6 px off the resting places";
    EXPECT_EQ(s.labelLine, before.labelLine);
    for (int tick = 0; tick < 10; ++tick) s.Tick();
    EXPECT_EQ(s.labelTop, before.labelTop);

    s.ClickDown(true);
    EXPECT_EQ(ScrollToEnd(s), 7);
    EXPECT_EQ(s.topLine, 3);
    EXPECT_TRUE(AtRest(s));

    // Stopped between lines 4 and 5 on the way down, then sent back up.
    s.ClickDown(false);
    for (int tick = 0; tick < 7; ++tick) s.Tick();
    s.ClickUp(false);
    s.Tick();
    EXPECT_EQ(s.topLine, 4);
    EXPECT_FALSE(AtRest(s));
    s.ClickUp(false);
    ScrollToEnd(s);
    EXPECT_EQ(s.topLine, 3);
    EXPECT_TRUE(AtRest(s));
}

// Whatever the player clicks, the labels show ten consecutive lines in screen order, and a scroll that
// ends by a label's jump leaves them at rest with an odd top line.
TEST(InfoScroller, RandomClicksKeepTheLinesInOrder) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> action(0, 9);
    InfoScroller s;
    s.Tick();
    for (int step = 0; step < 20000; ++step) {
        const int a = action(random);
        if (a == 0) {
            s.ClickUp(true);
        } else if (a == 1) {
            s.ClickDown(true);
        } else {
            const InfoScroller before = s;
            s.Tick();
            ASSERT_GE(s.topLine, 1);
            ASSERT_LE(s.topLine, kLastTopLine);
            const bool jumped = s.topLine != before.topLine;
            const bool ended = (before.upScroll && !s.upScroll) || (before.downScroll && !s.downScroll);
            if (jumped && ended) {
                EXPECT_EQ(s.topLine % 2, 1) << "step " << step;
                EXPECT_TRUE(AtRest(s)) << "step " << step;
            }
            ExpectTenConsecutiveLines(s);
            if (HasFailure()) FAIL() << "step " << step;
        }
    }
}

}  // namespace
}  // namespace korv
