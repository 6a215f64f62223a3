// The zoom: places back to game pixels, the largest zoom a screen holds, and controls drawn and placed from
// their game-pixel boxes at each zoom, then back at 1 exactly as before.
#include <gtest/gtest.h>

#include <optional>

#include <QMouseEvent>

#include "tests/ui/TestWindow.h"
#include "ui/Label.h"
#include "ui/Outline.h"
#include "ui/PaintBox.h"
#include "ui/Picture.h"
#include "ui/Zoom.h"

namespace korv::ui::test {
namespace {

class ZoomTest : public ::testing::Test {
protected:
    void TearDown() override { SetZoom(kLeastZoom, {}); }
};

TEST_F(ZoomTest, AWindowPlaceFallsInTheGamePixelThatHoldsIt) {
    struct Case {
        int zoom;
        QPointF place;
        QPoint gamePixel;
    };
    const Case cases[] = {
        {1, {0, 0}, {0, 0}},       {1, {9.5, 0.5}, {9, 0}},   {1, {-0.5, 3}, {-1, 3}},
        {2, {1.99, 2}, {0, 1}},    {2, {21.5, 21}, {10, 10}}, {3, {2, 3}, {0, 1}},
        {3, {-1, -3}, {-1, -1}},   {3, {-3.5, 0}, {-2, 0}},   {4, {7.75, 8}, {1, 2}},
    };
    for (const Case& c : cases) {
        SetZoom(c.zoom, {});
        EXPECT_EQ(Unzoomed(c.place), c.gamePixel) << c.place.x() << "," << c.place.y() << " at zoom " << c.zoom;
    }
}

TEST(MostZoomFitting, IsTheLargestZoomAtWhichTheWholeWindowFitsUpToFour) {
    struct Case {
        QSize available;
        int most;
    };
    const QSize board(348, 348);
    const QSize frame(2, 25);
    const Case cases[] = {
        {{1280, 1024}, 2}, {{1600, 1200}, 3}, {{1046, 1069}, 3}, {{1046, 1068}, 2}, {{1045, 1069}, 2},
        {{2560, 1440}, 4}, {{3840, 2160}, 4}, {{800, 600}, 1},   {{300, 300}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MostZoomFitting(board, frame, c.available), c.most) << c.available.width() << "x" << c.available.height();
}

// Grabbed pixels of a control's box, at window pixels.
QImage part(const QImage& shot, QRect box) { return shot.copy(box); }

QImage blown(const QImage& image, int zoom) {
    return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST_F(ZoomTest, ControlsArePlacedAndDrawnAtTheZoomAndComeBackExactly) {
    TestWindow window(QSize(40, 30));
    const RgbImage image = makeImage(6, 5);
    const QRect fittedBox(3, 2, 6, 5);
    const QRect cutBox(12, 2, 4, 3);
    auto* fitted = new Picture(&window, fittedBox.topLeft(), [&]() -> const RgbImage& { return image; });
    auto* cut = new Picture(&window, cutBox, [&]() -> const RgbImage& { return image; });
    auto* board = new PaintBox(&window, QRect(20, 2, 8, 8));
    board->CopyImage(rgb32Of(image), 1, 1);
    std::optional<QPoint> pressedAt;
    board->setPressHandler([&](MouseButton, QPoint at) { pressedAt = at; });
    auto* ring = new Outline(&window, Qt::red);
    Place(ring, QRect(30, 2, 6, 6));
    ring->show();
    auto* text = new Label(&window, QRect(2, 12, 20, 14), {.families = {"Arial"}, .pixelSize = 9, .inkTop = 2}, "12");
    auto* title =
        new Label(&window, QRect(24, 12, 0, 14), {.families = {"Arial"}, .pixelSize = 9, .fitWidthToText = true}, "Wide");
    // Placed by the toolkit alone: the zoom is not its to place.
    auto* plain = new QWidget(&window);
    plain->setGeometry(1, 27, 5, 3);
    ASSERT_TRUE(window.showAndWait());
    const QImage atOne = window.grabbed();
    const QList<QWidget*> controls = {fitted, cut, board, ring, text, title};
    const auto geometries = [&] {
        QList<QRect> boxes;
        for (const QWidget* control : controls) boxes << control->geometry();
        return boxes;
    };
    const QList<QRect> boxes = geometries();

    // Steps that no one zoom divides: each placed anew from its box in the game's pixels, not from the last zoom's.
    for (const int zoom : {3, 2, 4, 1}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom, {&window});
        window.resize(QSize(40, 30) * zoom);
        for (const QWidget* control : controls) {
            const std::optional<QRect> box = PlacedBox(control);
            ASSERT_TRUE(box.has_value());
            EXPECT_EQ(control->geometry(), QRect(box->topLeft() * zoom, box->size() * zoom));
        }
        EXPECT_EQ(fitted->geometry(), QRect(fittedBox.topLeft() * zoom, fittedBox.size() * zoom));
        EXPECT_EQ(cut->geometry(), QRect(cutBox.topLeft() * zoom, cutBox.size() * zoom));
        // A fitted width is the text's in whole game pixels: all of it, and less than one game pixel more.
        const int textWidth = title->fontMetrics().horizontalAdvance(title->text());
        EXPECT_GE(title->width(), textWidth);
        EXPECT_LT(title->width() - textWidth, zoom);
        EXPECT_EQ(plain->geometry(), QRect(1, 27, 5, 3));
        const QImage shot = window.grabbed();
        // Pictures and the paint box: every pixel an exact block.
        for (const QRect& box : {fittedBox, cutBox, QRect(20, 2, 8, 8)})
            EXPECT_EQ(part(shot, QRect(box.topLeft() * zoom, box.size() * zoom)), blown(part(atOne, box), zoom));
        // The ring is one game pixel wide: the zoom's width in window pixels, and nothing inside.
        const QPoint ringCorner = QPoint(30, 2) * zoom;
        EXPECT_EQ(shot.pixel(ringCorner + QPoint(zoom - 1, 3 * zoom)), qRgb(255, 0, 0));
        EXPECT_EQ(shot.pixel(ringCorner + QPoint(zoom, 3 * zoom)), kBackground);
        // Text at the zoom's pixel size, its ink's top row at the zoom times its place.
        EXPECT_EQ(text->font().pixelSize(), 9 * zoom);
        int inkTop = -1;
        for (int y = text->y(); y < text->geometry().bottom() && inkTop < 0; ++y)
            for (int x = text->x(); x <= text->geometry().right(); ++x)
                if (shot.pixel(x, y) != kBackground) {
                    inkTop = y - text->y();
                    break;
                }
        EXPECT_EQ(inkTop, 2 * zoom);
        // A press on the board's last window pixel of a game pixel is that game pixel's.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3 * zoom - 1, 2 * zoom), QPointF(), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3 * zoom - 1, 2 * zoom), QPointF(), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(board, &release);
        EXPECT_EQ(pressedAt, QPoint(2, 2));
    }
    EXPECT_EQ(geometries(), boxes);
    EXPECT_EQ(window.grabbed(), atOne);
}

}  // namespace
}  // namespace korv::ui::test
