// At a whole device pixel ratio every picture pixel becomes a sharp square block and text is drawn finer.
#include <gtest/gtest.h>

#include <cmath>


#include "tests/ui/TestWindow.h"
#include "ui/Label.h"
#include "ui/PaintBox.h"
#include "ui/Picture.h"

namespace korv::ui::test {
namespace {

// The ratio that CTest asks for through QT_SCALE_FACTOR; the checks below would pass vacuously at 1.
int ExpectedRatio() { return qEnvironmentVariableIntValue("QT_SCALE_FACTOR"); }

// The window drawn afresh at its device pixel ratio, in device pixels.
QImage ScreenShot(QWidget& window) { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Counts the device pixels of the scaled picture that are not the colour of their source pixel.
int WrongDevicePixels(const QImage& shot, QPoint logicalAt, const korv::RgbImage& image, int ratio) {
    int wrong = 0;
    for (int y = 0; y < image.height * ratio; ++y)
        for (int x = 0; x < image.width * ratio; ++x) {
            const QRgb shown = shot.pixel(logicalAt.x() * ratio + x, logicalAt.y() * ratio + y);
            if (shown != pixelOf(image, x / ratio, y / ratio)) ++wrong;
        }
    return wrong;
}

class HighDensity : public ::testing::Test {
protected:
    void SetUp() override {
        ratio = ExpectedRatio();
        ASSERT_GE(ratio, 2) << "run with QT_SCALE_FACTOR set to a whole ratio";
        ASSERT_TRUE(window.showAndWait());
        ASSERT_EQ(window.devicePixelRatio(), ratio);
    }

    int ratio = 0;
    TestWindow window{QSize(60, 40)};
};

TEST_F(HighDensity, ACopiedTileShowsEachPixelAsAnExactBlock) {
    const korv::RgbImage tile = makeImage(10, 10);
    PaintBox box(&window, QRect(7, 5, 30, 20));
    box.show();
    box.CopyImage(rgb32Of(tile), 11, 3);
    const QImage shot = ScreenShot(window);
    ASSERT_EQ(shot.size(), window.size() * ratio);
    EXPECT_EQ(WrongDevicePixels(shot, QPoint(18, 8), tile, ratio), 0);
}

TEST_F(HighDensity, APictureShowsEachPixelAsAnExactBlockAndItsBoxStillCutsItOff) {
    const korv::RgbImage image = makeImage(12, 9);
    auto source = [&]() -> const korv::RgbImage& { return image; };
    Picture fitted(&window, QPoint(3, 4), source);
    const korv::RgbImage topRow = [&] {
        korv::RgbImage row{12, 1, {}};
        row.rgb.assign(image.rgb.begin(), image.rgb.begin() + 12 * 3);
        return row;
    }();
    Picture oneRow(&window, QRect(30, 20, 12, 1), source);
    fitted.show();
    oneRow.show();
    const QImage shot = ScreenShot(window);
    EXPECT_EQ(WrongDevicePixels(shot, QPoint(3, 4), image, ratio), 0);
    EXPECT_EQ(WrongDevicePixels(shot, QPoint(30, 20), topRow, ratio), 0);
    for (int x = 30 * ratio; x < 42 * ratio; ++x) EXPECT_EQ(shot.pixel(x, 21 * ratio), kBackground) << x;
}

// Text drawn at the logical size and then enlarged would be made of whole blocks only.
TEST_F(HighDensity, TextIsDrawnAtDeviceResolution) {
    const LabelStyle style{.families = {QStringLiteral("MS Sans Serif")}, .pixelSize = 13, .bold = true,
                           .colour = Qt::white};
    Label label(&window, QRect(2, 2, 56, 16), style, QStringLiteral("Harrow field"));
    label.show();
    const QImage shot = ScreenShot(window);
    int inked = 0;
    int splitBlocks = 0;
    for (int y = 2 * ratio; y < 18 * ratio; y += ratio)
        for (int x = 2 * ratio; x < 58 * ratio; x += ratio) {
            bool uniform = true;
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx) uniform &= shot.pixel(x + dx, y + dy) == shot.pixel(x, y);
            if (shot.pixel(x, y) != kBackground || !uniform) ++inked;
            if (!uniform) ++splitBlocks;
        }
    ASSERT_GT(inked, 20);
    EXPECT_GT(splitBlocks, inked / 2);
}

}  // namespace
}  // namespace korv::ui::test
