// Win window: frames, the animation timeline, closing by the background only, where it opens, the solve's times.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "game/SolvedPictures.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

class WinWindow : public GameWindows {
protected:
    // The test drives the ticks itself.
    void StopTimer() {
        delete winst2->Timer1;
        winst2->Timer1 = nullptr;
    }

    std::array<ui::Picture*, 5> Frames() const {
        return {winst2->Image1, winst2->Image2, winst2->Image3, winst2->Image4, winst2->Image5};
    }

    // The number of the one frame up; 0 when none or several are.
    int VisibleFrame() const {
        int visible = 0;
        for (int n = 1; n <= 5; ++n)
            if (!Frames()[std::size_t(n - 1)]->isHidden()) visible = visible == 0 ? n : -1;
        return visible < 0 ? 0 : visible;
    }
};

TEST_F(WinWindow, StartsHiddenWithFrameOneOverTheBackground) {
    EXPECT_FALSE(winst2->isVisible());
    EXPECT_EQ(winst2->windowTitle(), QStringLiteral("Yeah !"));
    EXPECT_EQ(VisibleFrame(), 1);
    ShowMain();
    WhenShown(winst2, [this] {
        EXPECT_EQ(winst2->size(), QSize(305, 142));
        EXPECT_EQ(winst2->bg->geometry(), QRect(0, 0, 305, 142));
        const int widths[] = {106, 107, 107, 106, 106};
        for (int n = 1; n <= 5; ++n) {
            ui::Picture* frame = Frames()[std::size_t(n - 1)];
            EXPECT_EQ(frame->pixels().width(), widths[n - 1]);
            EXPECT_EQ(frame->pixels().height(), 142);
            EXPECT_EQ(frame->pos(), QPoint(0, 0));
        }
        winst2->close();
    });
    winst2->ShowModal();
}

TEST_F(WinWindow, TicksShowOneFrameAtATimeInTheTimelineFromProgramStart) {
    // Frame 1 stays up until the third tick, then 2, 3, 4, 5 and 1 again, every tick.
    StopTimer();
    const int timeline[] = {1, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1};
    std::vector<int> seen;
    for (std::size_t tick = 0; tick < std::size(timeline); ++tick) {
        winst2->Timer1Timer();
        seen.push_back(VisibleFrame());
    }
    EXPECT_EQ(seen, std::vector<int>(std::begin(timeline), std::end(timeline)));
}

TEST_F(WinWindow, TimerTicksEvery400msShownOrNot) {
    // Made afresh, as at program start.
    const auto start = std::chrono::steady_clock::now();
    TearDown();
    SetUp();
    ASSERT_TRUE(QTest::qWaitFor([] { return Animation().nextFrame == 3; }, 3000));
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(1100));
    EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
    EXPECT_EQ(VisibleFrame(), 2);
}

TEST_F(WinWindow, FrameGoesOnAcrossShowingsAndOnlyTheBackgroundCloses) {
    StopTimer();
    ShowMain();
    for (int tick = 0; tick < 3; ++tick) winst2->Timer1Timer();
    ASSERT_EQ(VisibleFrame(), 2);
    WhenShown(winst2, [this] {
        EXPECT_EQ(VisibleFrame(), 2);
        // Frame 2 is 107 wide: column 106 is still the frame's, which takes no click.
        QTest::mouseClick(winst2->windowHandle(), Qt::LeftButton, {}, {106, 70});
        EXPECT_TRUE(winst2->isVisible());
        winst2->Timer1Timer();
        QTest::mouseClick(winst2->windowHandle(), Qt::LeftButton, {}, {200, 70});
    });
    winst2->ShowModal();
    EXPECT_FALSE(winst2->isVisible());

    WhenShown(winst2, [this] {
        EXPECT_EQ(VisibleFrame(), 3);
        winst2->windowHandle()->close();
    });
    winst2->ShowModal();
    EXPECT_EQ(VisibleFrame(), 3);
}

TEST_F(WinWindow, OpensAtTheMainWindowsPlaceEveryTime) {
    ShowMain();
    const QPoint mainPlaces[] = {{225, 94}, {225, 94}, {400, 20}};
    for (const QPoint& mainPlace : mainPlaces) {
        puzzlemain->move(mainPlace);
        WhenShown(winst2, [&] {
            EXPECT_EQ(winst2->pos(), mainPlace + QPoint(25, 80));
            winst2->move(600, 400);
            winst2->close();
        });
        winst2->ShowModal();
    }
}

TEST_F(WinWindow, ShowsThisSolvesTimeAgainstTheBestAndHandsTheWordsOn) {
    const struct {
        std::int64_t thisMs;
        SolvedRecord record;
        bool newBest;
        QString words;
    } cases[] = {
        {724'000, {"2026-12-01", 631'000, 2}, false, QStringLiteral("Solved in 12:04 \u2014 best 10:31")},
        {631'000, {"2026-12-17", 631'000, 0}, true, QStringLiteral("Solved in 10:31 \u2014 a new best")},
        {3'723'000, {"2026-11-30", 59'000, 0}, false, QStringLiteral("Solved in 1:02:03 \u2014 best 0:59")},
    };
    ShowMain();
    for (const auto& c : cases) {
        winst2->ShowSolveTimes(c.thisMs, c.record, c.newBest);
        EXPECT_EQ(winst2->solveTimesWords(), c.words);
        WhenShown(winst2, [&] {
            EXPECT_EQ(winst2->LabelTimes->text(), c.words);
            EXPECT_TRUE(winst2->LabelTimes->isVisible());
            // Whole in the window's sky, above the figure's head and clear of the art's words at the lower right.
            const QRect words = winst2->LabelTimes->geometry();
            EXPECT_TRUE(winst2->rect().contains(words)) << words.x() << "," << words.y();
            EXPECT_LT(words.bottom(), 25);
            EXPECT_GE(words.width(), winst2->LabelTimes->fontMetrics().horizontalAdvance(c.words));
            // A click on the words over the background closes the window as one on the background does.
            const QPoint overBackground(words.right() - 2, words.center().y());
            ASSERT_GT(overBackground.x(), 107);
            QTest::mouseClick(winst2->windowHandle(), Qt::LeftButton, {}, overBackground);
        });
        winst2->ShowModal();
        EXPECT_FALSE(winst2->isVisible());
    }
}

}  // namespace
}  // namespace korv::test
