// Controls laid over others: the band's blended fill and pass-through, the outline's change of colour.
#include <gtest/gtest.h>

#include "tests/PaintCounter.h"
#include "tests/ui/TestWindow.h"
#include "tests/WaitBound.h"
#include "ui/Band.h"
#include "ui/ClickArea.h"
#include "ui/Outline.h"

namespace korv::ui::test {
namespace {

using korv::test::PaintCounter;
using korv::test::kWaitBoundMs;

TEST(Band, BlendsItsColourOverWhatLiesBelowAndLetsPressesThrough) {
    TestWindow window;
    int clicks = 0;
    // Covers the whole default 40x30 window beneath the band; it is parented to the window, which
    // deletes it.
    new ClickArea(&window, QRect(0, 0, 40, 30), [&] { ++clicks; });
    Band band(&window, QColor(255, 255, 255, 128));
    band.setGeometry(5, 6, 10, 4);
    ASSERT_TRUE(window.showAndWait());
    EXPECT_FALSE(band.isVisible()) << "hidden until placed";
    band.show();

    const QImage shot = window.grabbed();
    // Half of white over the background: each channel halfway between the two.
    const QRgb blended = shot.pixel(10, 8);
    // Each channel should be the one below plus half the gap up to 255: a channel of 10 below
    // gives 10 + 245 / 2 = 132, and the tolerance of 2 allows for rounding in the blend.
    for (auto [channel, under] : {std::pair{qRed(blended), qRed(kBackground)},
                                  std::pair{qGreen(blended), qGreen(kBackground)},
                                  std::pair{qBlue(blended), qBlue(kBackground)}})
        EXPECT_NEAR(channel, under + (255 - under) / 2, 2);
    // Every grabbed pixel is checked: inside the band's box it must equal the sampled blend,
    // outside it the background, so the band neither leaves gaps nor paints past its box.
    int unfilled = 0;
    int spilled = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            if (band.geometry().contains(x, y))
                unfilled += shot.pixel(x, y) != blended;
            else
                spilled += shot.pixel(x, y) != kBackground;
        }
    EXPECT_EQ(unfilled, 0);
    EXPECT_EQ(spilled, 0);

    // (10, 8) lies inside the band (x 5 to 14, y 6 to 9) and inside the click area, so one counted
    // click shows the press went through.
    QTest::mouseClick(window.native(), Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_EQ(clicks, 1);
}

TEST(Outline, ANewColourRepaintsAndTheSameAgainDoesNot) {
    TestWindow window;
    Outline outline(&window, Qt::red);
    outline.setGeometry(4, 4, 12, 12);
    outline.show();
    ASSERT_TRUE(window.showAndWait());
    // Installed only after the first show, so the paints of showing are not counted.
    PaintCounter counter;
    outline.installEventFilter(&counter);

    outline.setColour(Qt::red);
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);

    outline.setColour(Qt::green);
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, kWaitBoundMs));
    const QImage shot = window.grabbed();
    // (4, 10) is on the outline's left column and (10, 10) inside it, so the new colour appears on
    // the edge while the inside still shows the background.
    EXPECT_EQ(shot.pixel(4, 10), QColor(Qt::green).rgb());
    EXPECT_EQ(shot.pixel(10, 10), kBackground);
}

}  // namespace
}  // namespace korv::ui::test
