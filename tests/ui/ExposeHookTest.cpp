// Expose hook: fires when the window system exposes the window, not when controls repaint.
#include <gtest/gtest.h>

#include "tests/ui/TestWindow.h"
#include "tests/WaitBound.h"
#include "ui/ExposeHook.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Picture.h"

namespace korv::ui::test {
namespace {

using korv::test::kWaitBoundMs;

TEST(ExposeHook, FiresOnEveryShowButNotOnControlsRepainting) {
    const korv::RgbImage image = makeImage(10, 10);
    TestWindow window(QSize(60, 40));
    Label label(&window, QRect(0, 0, 20, 12), {.families = {"Arial"}}, "1");
    PaintBox box(&window, QRect(20, 0, 30, 30));
    Picture bar(&window, QPoint(0, 20), [&]() -> const korv::RgbImage& { return image; });
    int exposes = 0;
    // The hook is parented to the window and deleted with it. It counts each expose it is told of.
    new ExposeHook(&window, [&] { ++exposes; });

    ASSERT_TRUE(window.showAndWait());
    // Exposure arrives asynchronously after the show, so the test waits for the first one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return exposes > 0; }, kWaitBoundMs));
    const int afterShow = exposes;

    label.setText("20");
    // The box copies the picture's pixels, so the check at (20, 0) proves a repaint really
    // happened while the expose count stayed the same.
    box.CopyImage(bar.pixels(), 0, 0);
    bar.move(5, 25);
    QTest::qWait(50);
    EXPECT_EQ(window.grabbed().pixel(20, 0), pixelOf(image, 0, 0));
    EXPECT_EQ(exposes, afterShow);

    // Hiding fires no expose; showing again must fire another.
    window.hide();
    QTest::qWait(20);
    EXPECT_EQ(exposes, afterShow);
    ASSERT_TRUE(window.showAndWait());
    EXPECT_TRUE(QTest::qWaitFor([&] { return exposes > afterShow; }, kWaitBoundMs));
}

}  // namespace
}  // namespace korv::ui::test
