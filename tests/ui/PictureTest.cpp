// Picture control: unscaled drawing cut off by the box, lazy decoding, hidden copy source.
#include <gtest/gtest.h>

#include <optional>

#include "tests/ui/TestWindow.h"
#include "ui/Picture.h"

namespace korv::ui::test {
namespace {

struct DrawCase {
    const char* name;
    QSize imageSize;
    std::optional<QSize> box;     // none: fitted
    std::optional<QPoint> moveTo;  // moved after the window is shown
    bool hiddenAtFirstShow;
    // "one row of two": a 10x2 image in a 10x1 box shows only its first row. "box larger than
    // picture": a 3x2 image in a 6x5 box shows 3x2 unscaled, and the rest is background.
    QRect expectedShown;          // in window pixels, showing the image from its top-left
};

const DrawCase kDrawCases[] = {
    {"fitted", {3, 2}, std::nullopt, std::nullopt, false, {5, 7, 3, 2}},
    {"one row of two", {10, 2}, QSize(10, 1), std::nullopt, false, {5, 7, 10, 1}},
    {"box larger than picture", {3, 2}, QSize(6, 5), std::nullopt, false, {5, 7, 3, 2}},
    {"moved", {3, 2}, std::nullopt, QPoint(20, 1), false, {20, 1, 3, 2}},
    {"fitted, shown later", {3, 2}, std::nullopt, std::nullopt, true, {5, 7, 3, 2}},
};

TEST(Picture, DrawsUnscaledFromItsTopLeftAndIsCutOffByItsBox) {
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(c.name);
        const korv::RgbImage image = makeImage(c.imageSize.width(), c.imageSize.height());
        TestWindow window;
        auto source = [&]() -> const korv::RgbImage& { return image; };
        Picture* picture = c.box ? new Picture(&window, QRect(QPoint(5, 7), *c.box), source)
                                 : new Picture(&window, QPoint(5, 7), source);
        // Hidden through the window's first show in the last case, to check that a picture shown
        // later still draws the same.
        picture->setHidden(c.hiddenAtFirstShow);
        ASSERT_TRUE(window.showAndWait());
        picture->show();
        if (c.moveTo) picture->move(*c.moveTo);
        // Without a box, the picture takes the image's size.
        if (!c.box) {
            EXPECT_EQ(picture->size(), c.imageSize);
        }

        const QImage shot = window.grabbed();
        const QRect& shown = c.expectedShown;
        int wrong = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                // Every window pixel is checked: the image pixel at its offset inside the shown
                // area, and the background everywhere else.
                const QRgb expected = shown.contains(x, y) ? pixelOf(image, x - shown.x(), y - shown.y()) : kBackground;
                if (shot.pixel(x, y) != expected) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
    }
}

// While hidden, showing the window must not call the source. The first call to pixels() decodes,
// later calls return the same object, and a later show reuses it.
TEST(Picture, HiddenDrawsNothingButServesItsPixelsDecodedOnce) {
    const korv::RgbImage image = makeImage(10, 10);
    int decodes = 0;
    TestWindow window;
    Picture tile(&window, QPoint(8, 0), [&]() -> const korv::RgbImage& {
        ++decodes;
        return image;
    });
    tile.hide();
    ASSERT_TRUE(window.showAndWait());

    const QImage shot = window.grabbed();
    EXPECT_EQ(shot.pixel(8, 0), kBackground);
    EXPECT_EQ(shot.pixel(17, 9), kBackground);
    EXPECT_EQ(decodes, 0);

    EXPECT_EQ(tile.pixels().pixel(9, 9), pixelOf(image, 9, 9));
    // Two calls giving the same address show that there is one kept copy, not a decode per call.
    EXPECT_EQ(&tile.pixels(), &tile.pixels());
    EXPECT_EQ(decodes, 1);
    tile.show();
    EXPECT_EQ(window.grabbed().pixel(17, 9), pixelOf(image, 9, 9));
    EXPECT_EQ(decodes, 1);
}

TEST(Picture, EmptyPictureDrawsNothing) {
    const korv::RgbImage missing;
    TestWindow window;
    // The source returns an image with no pixels, so the picture takes an empty size and draws
    // nothing.
    Picture picture(&window, QPoint(2, 2), [&]() -> const korv::RgbImage& { return missing; });
    ASSERT_TRUE(window.showAndWait());
    EXPECT_TRUE(picture.size().isEmpty());
    EXPECT_EQ(window.grabbed().pixel(2, 2), kBackground);
}

}  // namespace
}  // namespace korv::ui::test
