// Windows kept on the screen: moved in just enough, a window larger than the work area kept at its near edge, and
// the first framed expose keeping the frame on the area once.
#include "ui/OnScreen.h"

#include <gtest/gtest.h>

#include <QScreen>

#include "tests/WaitBound.h"
#include "tests/ui/TestWindow.h"

namespace korv::ui {
namespace {

using korv::test::kWaitBoundMs;

TEST(MovedOnto, MovesAWindowInJustEnoughAndKeepsTheNearEdgeOfOneTooLarge) {
    const QRect area(0, 30, 1280, 994);  // a work area below a panel
    struct Case {
        const char* what;
        QRect frame;
        QPoint placed;
    };
    const Case cases[] = {
        {"whole on the area already", {225, 94, 350, 370}, {225, 94}},
        {"past the right edge", {1000, 94, 350, 370}, {930, 94}},
        {"past the bottom edge", {225, 900, 350, 370}, {225, 654}},
        {"above the panel and left of the screen", {-40, 0, 350, 370}, {0, 30}},
        {"wider and taller than the area", {675, 282, 1046, 1066}, {234, 30}},
        {"much wider than the area", {300, 94, 2000, 370}, {0, 94}},
    };
    for (const Case& c : cases) {
        const QRect placed = MovedOnto(c.frame, area);
        EXPECT_EQ(placed.topLeft(), c.placed) << c.what;
        EXPECT_EQ(placed.size(), c.frame.size()) << c.what;
    }
}

TEST(MarginsToKeep, CoverWhatTheToolkitsRoundingHidesAboveARatioOfOne) {
    struct Case {
        const char* what;
        QMargins frame;
        qreal ratio;
        QMargins kept;
    };
    const Case cases[] = {
        {"whole pixels", {1, 20, 1, 1}, 1, {1, 20, 1, 1}},
        // A 1-pixel border at ratio 3 rounds to none, yet stands a pixel past the client area.
        {"borders rounded to none at ratio 3", {0, 7, 0, 0}, 3, {1, 8, 1, 1}},
        {"no frame at ratio 2", {}, 2, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(MarginsToKeep(c.frame, c.ratio), c.kept) << c.what;
}

// A window whose client area stands on the work area and whose frame would not, as a start place can leave it.
class FramedStart : public ::testing::Test {
protected:
    void SetUp() override { available = window.screen()->availableGeometry(); }

    // Shows the window with its client area at `client` and waits for its first framed expose.
    void ShowAt(QPoint client) {
        window.move(client);
        ASSERT_TRUE(window.showAndWait());
        ASSERT_FALSE(window.frameGeometry().size() == window.size()) << "the platform gives no frame";
    }

    test::TestWindow window{QSize(100, 80)};
    QRect available;
};

TEST_F(FramedStart, MovesTheWindowInOnceWhenItsFrameWouldLeaveTheArea) {
    KeepOnScreenOnceFramed(&window);
    ShowAt(QPoint(available.left() + 20, available.bottom() + 1 - window.height()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(window.frameGeometry()); }, kWaitBoundMs))
        << "the frame stands at " << window.frameGeometry().y() << " to " << window.frameGeometry().bottom();
    EXPECT_EQ(window.frameGeometry().bottom(), available.bottom());
    EXPECT_EQ(window.x(), available.left() + 20);

    // Once framed, the window is the player's to place: shown again, it stays where it was put.
    const QPoint put(available.left() + 30, available.bottom() + 1 - window.height());
    window.move(put);
    window.hide();
    ASSERT_TRUE(window.showAndWait());
    QTest::qWait(50);
    EXPECT_EQ(window.pos(), put);
}

TEST_F(FramedStart, LeavesAWindowWhoseFrameFitsWhereItIs) {
    KeepOnScreenOnceFramed(&window);
    const QPoint asked(available.left() + 225, available.top() + 94);
    ShowAt(asked);
    QTest::qWait(50);
    EXPECT_EQ(window.pos(), asked);
}

}  // namespace
}  // namespace korv::ui
