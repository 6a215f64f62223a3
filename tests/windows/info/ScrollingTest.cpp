// The help text on screen: first opening, every way of scrolling it, end cues and scrolls finished while hidden.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QWheelEvent>

#include "tests/windows/info/InfoWindowFixture.h"

namespace korv::test {
namespace {

using Cues = std::vector<std::string>;

// Ten consecutive lines, 10 px apart, within the reach the labels have during a scroll.
void ExpectConsecutiveLines(const std::vector<std::pair<int, QString>>& onScreen) {
    // Resting tops run from 30 to 120, so the bounds 22 and 128 allow the labels up to 8 px past
    // either end while a scroll is running.
    const int topLine = Scroller().topLine;
    for (std::size_t i = 0; i < onScreen.size(); ++i) {
        EXPECT_EQ(onScreen[i].first, onScreen[0].first + 10 * static_cast<int>(i)) << "label " << i << " from the top";
        EXPECT_EQ(onScreen[i].second, HelpLine(topLine + static_cast<int>(i))) << "label " << i << " from the top";
    }
    EXPECT_GE(onScreen.front().first, 22);
    EXPECT_LE(onScreen.back().first, 128);
}

// Where seven undisturbed scrolls towards the last line leave the scroller.
InfoScroller AtLastLine() {
    // Each undisturbed click moves the text two lines and is ticked until it stops, so after
    // (kLastTopLine - 1) / 2 clicks the top line has gone from 1 to kLastTopLine.
    InfoScroller scroller;
    scroller.Tick();
    for (int click = 0; click < (kLastTopLine - 1) / 2; ++click) {
        scroller.ClickDown(false);
        while (scroller.ScrollsDown()) scroller.Tick();
    }
    return scroller;
}

using InfoScrolling = InfoWindowTest;

TEST_F(InfoScrolling, FirstOpeningShowsLinesOneToTenInOrder) {
    // The labels get their texts on the first tick, so the window is shown only once that tick has
    // run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Tekst(1)->text().isEmpty(); }, 2000))
        << "no tick gave the lines their texts";
    WhileShown([&] {
        EXPECT_EQ(info->windowTitle(), QStringLiteral("Info"));
        EXPECT_EQ(info->size(), QSize(392, 241));
        for (int n = 1; n <= kInfoLabelCount; ++n) {
            EXPECT_EQ(Tekst(n)->geometry().topLeft(), QPoint(152, 20 + 10 * n)) << "tekst" << n;
            EXPECT_EQ(Tekst(n)->text(), HelpLine(n)) << "tekst" << n;
        }
    });
}

TEST_F(InfoScrolling, SevenDownClicksBringLinesFifteenToTwentyFour) {
    WhileShown([&] {
        for (int click = 1; click <= 7; ++click) {
            Click("knopdownx");
            ASSERT_TRUE(WaitForRest([&] { ExpectConsecutiveLines(OnScreen()); })) << "click " << click;
            EXPECT_EQ(OnScreen(), Resting(1 + 2 * click)) << "click " << click;
        }
    });
    EXPECT_TRUE(cues.asked.empty());
}

TEST_F(InfoScrolling, TheOtherArrowTurnsAScrollBackToTheRestingLineItLeft) {
    WhileShown([&] {
        Click("knopdownx");
        // However far the step has gone, line 1 is the resting line above it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return TextPosition() > 0; }, 2000));
        Click("knopupx");
        ASSERT_TRUE(WaitForRest([&] { ExpectConsecutiveLines(OnScreen()); }));
        EXPECT_EQ(OnScreen(), Resting(1));

        Click("knopdownx");
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(OnScreen(), Resting(3));
    });
    EXPECT_TRUE(cues.asked.empty()) << "the text moved at every press: no end cue";
}

// A second click before the first scroll has ended extends its target by two lines: from 1 to 5
// instead of 3.
TEST_F(InfoScrolling, ClickingTheSameArrowAgainDuringAScrollAddsTwoLines) {
    WhileShown([&] {
        Click("knopdownx");
        ASSERT_TRUE(NextMove());
        Click("knopdownx");
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(OnScreen(), Resting(5));
    });
    EXPECT_TRUE(cues.asked.empty());
}

TEST_F(InfoScrolling, DownPressesATenthOfASecondApartEachScrollTwoLinesUpToTheEnd) {
    // One more than the steps to the end.
    constexpr int kPresses = (kLastTopLine - 1) / 2 + 1;
    WhileShown([&] {
        for (int press = 1; press <= kPresses; ++press) {
            const int from = TextPosition();
            QTest::keyClick(info->windowHandle(), Qt::Key_Down);
            // A tenth of a second on the text's own clock: two of its 2 px ticks.
            if (press < kPresses) {
                // The final press is not waited on, because no further movement is due after it.
                ASSERT_TRUE(QTest::qWaitFor([&] { return TextPosition() >= from + 4; }, 5000)) << "after press " << press;
            }
        }
        ASSERT_TRUE(WaitForRest([&] { ExpectConsecutiveLines(OnScreen()); }));
        EXPECT_EQ(OnScreen(), Resting(kLastTopLine));
    });
    EXPECT_TRUE(cues.asked.empty());
}

TEST_F(InfoScrolling, AHeldArrowKeepsScrollingAndStopsSoonAfterTheRelease) {
    WhileShown([&] {
        const QPoint arrow = Find("knopdownx")->geometry().center();
        QTest::mousePress(info->windowHandle(), Qt::LeftButton, {}, arrow);
        const bool passedLineSeven = QTest::qWaitFor([] { return Scroller().topLine >= 7; }, 10000);
        const int topLineAtRelease = Scroller().topLine;
        QTest::mouseRelease(info->windowHandle(), Qt::LeftButton, {}, arrow);
        ASSERT_TRUE(passedLineSeven) << "held, the arrow scrolled to line " << topLineAtRelease;
        ASSERT_TRUE(WaitForRest([&] { ExpectConsecutiveLines(OnScreen()); }));
        // What a hold asked for runs out within the next two resting places.
        const int rest = Scroller().topLine;
        EXPECT_EQ(OnScreen(), Resting(rest));
        // Two resting places of two lines each beyond the line shown at release.
        EXPECT_LE(rest, topLineAtRelease + 4);
    });
    EXPECT_TRUE(cues.asked.empty());
}

TEST_F(InfoScrolling, AScreenReadersPressOfAnArrowScrollsTwoLines) {
    WhileShown([&] {
        QAccessibleActionInterface* arrow = QAccessible::queryAccessibleInterface(Find("knopdownx"))->actionInterface();
        ASSERT_NE(arrow, nullptr);
        arrow->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(OnScreen(), Resting(3));
    });
}

// The wheel turned over a point of the window, as the window receives it from the control under the pointer.
void Wheel(QWidget* window, QPoint at, int turn) {
    // The angle delta is vertical only; 120 is one notch, negative turns scroll down and positive
    // turns scroll up.
    QWheelEvent wheel(at, window->mapToGlobal(at), {}, {0, turn}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(window, &wheel);
}

TEST_F(InfoScrolling, TheWheelOverTheTextAndTheUpAndDownKeysScrollAsTheArrowsDo) {
    Ui().settings.soundOn = true;
    const QPoint overText(200, 70);
    WhileShown([&] {
        Wheel(info, overText, -120);
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(OnScreen(), Resting(3)) << "a notch down";
        QTest::keyClick(info->windowHandle(), Qt::Key_Down);
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(OnScreen(), Resting(5)) << "Down";
        QTest::keyClick(info->windowHandle(), Qt::Key_Up);
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(OnScreen(), Resting(3)) << "Up";
        for (int step = 0; step < 4; ++step) Wheel(info, overText, 30);  // a touchpad's quarter notches
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(OnScreen(), Resting(1)) << "four small steps up make one notch";
        EXPECT_TRUE(cues.asked.empty());
        Wheel(info, overText, 120);
        EXPECT_EQ(cues.asked, Cues{"snd04"}) << "up at the first line, as the arrow sounds";
        // The point (200, 190) is outside the text, so after 200 ms the lines must not have moved.
        Wheel(info, {200, 190}, -120);
        QTest::qWait(200);
        EXPECT_EQ(OnScreen(), Resting(1)) << "the wheel over the legend scrolls nothing";
    });
}

struct EndCase {
    const char* arrow;
    bool atLastLine;
    bool soundOn;
    Cues expected;
};

// Lets gtest describe each parameter in readable words when a case fails.
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.arrow << (c.atLastLine ? " at the last resting line" : " at line 1")
         << (c.soundOn ? ", sound on" : ", sound off");
}

class InfoScrollEnds : public InfoWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(InfoScrollEnds, AnArrowAtItsEndSoundsOnlyWithSoundOnAndMovesNothing) {
    const EndCase& c = GetParam();
    Ui().settings.soundOn = c.soundOn;
    // Replacing the scroller before the window opens starts the case at the last resting line.
    if (c.atLastLine) Scroller() = AtLastLine();
    const int topLine = Scroller().topLine;
    ASSERT_TRUE(QTest::qWaitFor([&] { return OnScreen() == Resting(topLine); }, 2000));
    WhileShown([&] {
        Click(c.arrow);
        // The end cue is due at once, at the click, rather than after any movement.
        EXPECT_EQ(cues.asked, c.expected);
        ASSERT_TRUE(WaitForRest());
        // The extra 200 ms gives any wrong tick time to move the lines before they are checked.
        QTest::qWait(200);
        EXPECT_EQ(OnScreen(), Resting(topLine));
        EXPECT_EQ(Scroller().topLine, topLine);
    });
}

INSTANTIATE_TEST_SUITE_P(Arrows, InfoScrollEnds,
                         ::testing::Values(EndCase{"knopupx", false, true, {"snd04"}},
                                           EndCase{"knopupx", false, false, {}},
                                           EndCase{"knopdownx", true, true, {"snd03"}},
                                           EndCase{"knopdownx", true, false, {}}));

TEST_F(InfoScrolling, AScrollRunningAtCloseCompletesWhileHidden) {
    bool runningAtClose = false;
    WhileShown([&] {
        Click("knopdownx");
        ASSERT_TRUE(NextMove());
        // Pressing OK sounds snd01 and closes the window while the down scroll is still running.
        Click("knopok");
        runningAtClose = Scroller().ScrollsDown();
    });
    EXPECT_EQ(cues.asked, Cues{"snd01"});
    EXPECT_FALSE(info->isVisible());
    ASSERT_TRUE(runningAtClose);

    EXPECT_TRUE(QTest::qWaitFor([] { return !Scroller().ScrollsDown(); }, 2000));
    EXPECT_FALSE(info->isVisible());
    EXPECT_EQ(OnScreen(), Resting(3));
    WhileShown([&] { EXPECT_EQ(OnScreen(), Resting(3)); });
}

}  // namespace
}  // namespace korv::test
