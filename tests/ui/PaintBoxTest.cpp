// Paint box: exact tile copies, tiles copied again at their places, partial repaints, press buttons, places at a
// device pixel's precision, the left-press capture and strokes.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimer>

#include "tests/ui/TestWindow.h"
#include "tests/WaitBound.h"
#include "ui/ModalShow.h"
#include "ui/PaintBox.h"
#include "ui/Zoom.h"

// Readable failure messages for the places handed on.
static void PrintTo(const QPoint& p, std::ostream* out) { *out << "(" << p.x() << "," << p.y() << ")"; }

namespace korv::ui::test {
namespace {

using korv::test::kWaitBoundMs;

// The box's top-left in the window; a point in box coordinates plus (3, 4) gives its window pixel.
const QRect kBoxPlace(3, 4, 30, 20);

TEST(PaintBox, CopyChangesExactlyTheCopiedPixelsAndTheRestShowsTheWindow) {
    const korv::RgbImage tile = makeImage(10, 10);
    TestWindow window;
    PaintBox box(&window, kBoxPlace);
    box.CopyImage(rgb32Of(tile), 11, 2);
    // This tile spans 25 to 34 by 15 to 24, but the box is only 30x20, so only its 5x5 top-left
    // corner lands on the surface and the rest is clipped.
    box.CopyImage(rgb32Of(tile), 25, 15);  // hangs over the right and bottom edges
    ASSERT_TRUE(window.showAndWait());

    // Gives the tile pixel under a box point for either copy and nothing elsewhere; the two copies
    // do not overlap, so the order of the checks does not matter.
    auto expectedOnSurface = [&](int x, int y) -> std::optional<QRgb> {
        if (x >= 25 && y >= 15) return pixelOf(tile, x - 25, y - 15);
        if (QRect(11, 2, 10, 10).contains(x, y)) return pixelOf(tile, x - 11, y - 2);
        return std::nullopt;
    };
    const QImage shot = window.grabbed();
    int wrongOnSurface = 0;
    int wrongOnScreen = 0;
    for (int y = 0; y < kBoxPlace.height(); ++y)
        for (int x = 0; x < kBoxPlace.width(); ++x) {
            const std::optional<QRgb> copied = expectedOnSurface(x, y);
            // An uncopied surface pixel must be 0, while the same pixel on screen must show the
            // window's background colour.
            if (box.surface().pixel(x, y) != copied.value_or(0)) ++wrongOnSurface;
            if (shot.pixel(kBoxPlace.x() + x, kBoxPlace.y() + y) != copied.value_or(kBackground)) ++wrongOnScreen;
        }
    EXPECT_EQ(wrongOnSurface, 0);
    EXPECT_EQ(wrongOnScreen, 0);
}

struct GridCase {
    const char* name;
    QSize tile;
    // Lefts and tops are crossed, so a case with 3 lefts and 2 tops places 6 tiles.
    std::vector<int> lefts;  // the tiles' left edges
    std::vector<int> tops;   // and top edges
};

// Tiles over the whole box in one shade, then again at every other place in another.
const GridCase kGridCases[] = {
    {"a grid line between tiles, the last column and row over the edges", {10, 10}, {0, 11, 22}, {0, 11}},
    {"tiles edge to edge", {10, 10}, {0, 10, 20}, {0, 10}},
    {"narrow tall tiles with gaps of different widths", {4, 7}, {1, 5, 12, 26}, {3, 10, 17}},
};

// Red changes with the shade so that each tile and pass can be told apart, while green and blue
// change with x and y, so a copy shifted by a pixel shows up.
QImage ShadedImage(QSize size, int shade) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(40 * shade, 3 * x, 7 * y));
    return image;
}

// Builds `expected` alongside the copies, clipped to the box, so a later copy overwrites an
// earlier one just as it should on the surface. Gaps and uncovered pixels stay transparent.
TEST(PaintBox, ACopyAtATilesPlaceReplacesItAndLeavesTheOtherTilesAndTheGaps) {
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.name);
        TestWindow window;
        PaintBox box(&window, kBoxPlace);
        QImage expected(kBoxPlace.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        for (const int shade : {1, 2})
            for (std::size_t row = 0; row < c.tops.size(); ++row)
                for (std::size_t column = 0; column < c.lefts.size(); ++column) {
                    // The second pass skips tiles where row plus column is odd; for example, row 0
                    // column 1 keeps its first copy, while row 0 column 0 is replaced.
                    if (shade == 2 && (row + column) % 2 != 0) continue;
                    const QPoint at(c.lefts[column], c.tops[row]);
                    // Adding the tile's index keeps every shade distinct. With 3 lefts, row 1
                    // column 0 has index 3, so it gets shade 4 in the first pass and shade 5 in
                    // the second.
                    const QImage image = ShadedImage(c.tile, shade + int(row * c.lefts.size() + column));
                    box.CopyImage(image, at.x(), at.y());
                    for (int y = 0; y < c.tile.height(); ++y)
                        for (int x = 0; x < c.tile.width(); ++x)
                            if (expected.rect().contains(at + QPoint(x, y)))
                                expected.setPixel(at + QPoint(x, y), image.pixel(x, y));
                }
        ASSERT_TRUE(window.showAndWait());
        EXPECT_EQ(box.surface(), expected);
        const QImage shot = window.grabbed();
        int wrongOnScreen = 0;
        for (int y = 0; y < kBoxPlace.height(); ++y)
            for (int x = 0; x < kBoxPlace.width(); ++x) {
                const QRgb copied = expected.pixel(x, y);
                // A pixel with zero alpha was never copied, so the window's background must show
                // through there.
                if (shot.pixel(kBoxPlace.topLeft() + QPoint(x, y)) != (qAlpha(copied) ? copied : kBackground)) ++wrongOnScreen;
            }
        EXPECT_EQ(wrongOnScreen, 0);
    }
}

struct PaintSpy : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        // Collects the region of every paint the box receives. Returning false lets the box still
        // paint.
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// The spy is installed after the first show so the full first paint does not count; the region
// must then be exactly the 10x10 tile at (11, 2) and nothing more of the box.
TEST(PaintBox, CopyRepaintsOnlyTheCopiedRectangle) {
    const QImage tile = rgb32Of(makeImage(10, 10));
    TestWindow window;
    PaintBox box(&window, kBoxPlace);
    ASSERT_TRUE(window.showAndWait());
    PaintSpy spy;
    box.installEventFilter(&spy);
    box.CopyImage(tile, 11, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.painted.isEmpty(); }, kWaitBoundMs));
    EXPECT_EQ(spy.painted, QRegion(11, 2, 10, 10));
}

// Each handler appends to its own record, so a test can check which calls arrived, in what order
// and at which box points.
class PaintBoxPointer : public ::testing::Test {
protected:
    void SetUp() override {
        box.setPressHandler([this](MouseButton button, QPoint at) { presses.push_back({button, at}); });
        box.setMoveHandler([this](QPoint at) { moves.push_back(at); });
        box.setDragHandler([this](QPoint at) { drags.push_back(at); });
        box.setReleaseHandler([this] { ++releases; });
        ASSERT_TRUE(window.showAndWait());
    }

    // Window point for a point in the box's own coordinates.
    static QPoint onWindow(QPoint inBox) { return inBox + kBoxPlace.topLeft(); }

    // The window is 60x50, which leaves room all around the box (window x 3 to 32, y 4 to 23). Box
    // points such as (40, 25) and (-2, -3) are still inside the window. The box is declared after
    // the window, so it is built with a live parent and destroyed before it.
    TestWindow window{QSize(60, 50)};
    PaintBox box{&window, kBoxPlace};
    std::vector<std::pair<MouseButton, QPoint>> presses;
    std::vector<QPoint> moves;
    std::vector<QPoint> drags;
    int releases = 0;
};

TEST_F(PaintBoxPointer, PressReportsTheButtonAndTheBoxPoint) {
    QTest::mouseClick(window.native(), Qt::LeftButton, {}, onWindow({1, 2}));
    QTest::mouseClick(window.native(), Qt::RightButton, {}, onWindow({3, 4}));
    QTest::mouseClick(window.native(), Qt::MiddleButton, {}, onWindow({5, 6}));
    // A double click reports a press for each of its presses, hence the two right presses at (7,
    // 8); a middle press is reported as Other.
    QTest::mouseDClick(window.native(), Qt::RightButton, {}, onWindow({7, 8}));
    const std::vector<std::pair<MouseButton, QPoint>> expected = {
        {MouseButton::Left, {1, 2}}, {MouseButton::Right, {3, 4}}, {MouseButton::Other, {5, 6}},
        {MouseButton::Right, {7, 8}}, {MouseButton::Right, {7, 8}}};
    EXPECT_EQ(presses, expected);
}

TEST_F(PaintBoxPointer, MovesOverTheBoxArriveWithOrWithoutAButton) {
    QTest::mouseMove(window.native(), onWindow({2, 2}));
    QTest::mousePress(window.native(), Qt::RightButton, {}, onWindow({2, 2}));
    QTest::mouseMove(window.native(), onWindow({9, 9}));
    QTest::mouseRelease(window.native(), Qt::RightButton, {}, onWindow({9, 9}));
    // The move with the right button held is reported like the one without, and neither the press
    // nor the release adds a move.
    EXPECT_EQ(moves, (std::vector<QPoint>{{2, 2}, {9, 9}}));
}

struct DevicePixelCase {
    const char* name;
    int zoom;
    // A fractional place that Qt's rounding of the event's own position would push into the next
    // pixel.
    QPointF inBox;  // a device pixel's top-left, in the box's window pixels
    std::optional<QPoint> gamePixel;  // none: off the box
};

// Device pixels at ratios of 2 and 3 that Qt's rounding of the event's own place moves into the next game pixel.
const DevicePixelCase kDevicePixelCases[] = {
    {"the last device pixels of a game pixel, at a ratio of 2", 1, {9.5, 0.5}, QPoint(9, 0)},
    {"the last device pixels of a game pixel, at a ratio of 3", 1, {9 + 2.0 / 3, 2.0 / 3}, QPoint(9, 0)},
    {"the box's last device pixel", 1, {29.5, 19.5}, QPoint(29, 19)},
    {"the device pixel just left of the box", 1, {-0.5, 5}, std::nullopt},
    {"the last device pixels of a game pixel at zoom 2", 2, {19.5, 3.5}, QPoint(9, 1)},
};

TEST_F(PaintBoxPointer, PressesAndMovesFallInTheGamePixelOfTheirDevicePixel) {
    // As Qt hands an event on from the window system: its own place rounded, its place in the window unrounded.
    const auto send = [&](QEvent::Type type, QPointF inBox, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF inWindow = inBox + QPointF(box.pos());
        QMouseEvent event(type, inBox.toPoint(), inWindow, window.mapToGlobal(inWindow), button, buttons, {});
        QApplication::sendEvent(&box, &event);
    };
    for (const DevicePixelCase& c : kDevicePixelCases) {
        SCOPED_TRACE(c.name);
        // The zoom is set for each case; it is set back to the least zoom after the loop, so later
        // tests start unzoomed.
        SetZoom(c.zoom, {&window});
        presses.clear();
        moves.clear();
        send(QEvent::MouseMove, c.inBox, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, c.inBox, Qt::RightButton, Qt::RightButton);
        send(QEvent::MouseButtonRelease, c.inBox, Qt::RightButton, Qt::NoButton);
        using Presses = std::vector<std::pair<MouseButton, QPoint>>;
        // A place off the box must yield neither a press nor a move.
        EXPECT_EQ(presses, (c.gamePixel ? Presses{{MouseButton::Right, *c.gamePixel}} : Presses{}));
        EXPECT_EQ(moves, c.gamePixel ? std::vector<QPoint>{*c.gamePixel} : std::vector<QPoint>{});
    }
    SetZoom(kLeastZoom, {&window});
}

TEST_F(PaintBoxPointer, AMadeUpEventThatGivesItsOwnPlaceInTheWindowTooFallsWhereItsOwnPlaceIs) {
    // The press gives (9.5, 0.5) as its own place and no window place of its own; the box must
    // still floor that place to game pixel (9, 0).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(9.5, 0.5), window.mapToGlobal(QPointF(12.5, 4.5)),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&box, &press);
    EXPECT_EQ(presses, (std::vector<std::pair<MouseButton, QPoint>>{{MouseButton::Left, {9, 0}}}));
}

struct CaptureCase {
    const char* name;
    Qt::MouseButton held;
    bool movesOutsideArrive;
};

const CaptureCase kCaptureCases[] = {
    {"left", Qt::LeftButton, true},
    {"right", Qt::RightButton, false},
    {"middle", Qt::MiddleButton, false},
};

TEST_F(PaintBoxPointer, OnlyAHeldLeftPressKeepsMovesOutsideComing) {
    for (const CaptureCase& c : kCaptureCases) {
        SCOPED_TRACE(c.name);
        QTest::mousePress(window.native(), c.held, {}, onWindow({5, 5}));
        // Cleared after the press, so only the two moves outside the box can count.
        moves.clear();
        QTest::mouseMove(window.native(), onWindow({40, 25}));  // right of and below the box
        QTest::mouseMove(window.native(), onWindow({-2, -3}));  // left of and above it
        QTest::mouseRelease(window.native(), c.held, {}, onWindow({-2, -3}));
        const std::vector<QPoint> expected =
            c.movesOutsideArrive ? std::vector<QPoint>{{40, 25}, {-2, -3}} : std::vector<QPoint>{};
        EXPECT_EQ(moves, expected);
    }
}

TEST_F(PaintBoxPointer, ALeftPressElsewhereWhileRightIsHeldCapturesNothing) {
    QTest::mouseClick(window.native(), Qt::LeftButton, {}, onWindow({5, 5}));
    QTest::mousePress(window.native(), Qt::RightButton, {}, onWindow({5, 5}));
    // With the right button already held, this left press outside the box goes to the box but must
    // not start a capture; only the first left click and the right press are reported.
    QTest::mousePress(window.native(), Qt::LeftButton, {}, onWindow({40, 25}));  // Qt routes it to the box
    moves.clear();
    QTest::mouseMove(window.native(), onWindow({45, 28}));
    QTest::mouseRelease(window.native(), Qt::LeftButton, {}, onWindow({45, 28}));
    QTest::mouseRelease(window.native(), Qt::RightButton, {}, onWindow({45, 28}));
    EXPECT_EQ(presses.size(), 2u);
    EXPECT_TRUE(moves.empty());
}

struct StrokeCase {
    const char* name;
    Qt::MouseButton held;
    bool strokes;
};

const StrokeCase kStrokeCases[] = {
    {"left", Qt::LeftButton, true},
    {"right", Qt::RightButton, true},
    {"middle", Qt::MiddleButton, false},
};

// For left and right strokes, every move until the release is a drag, inside or outside the box,
// and the press point itself is not one. The release is reported once, and the move after it adds
// neither a drag nor a release.
TEST_F(PaintBoxPointer, AStrokeFollowsItsButtonInsideAndOutsideTheBoxUntilReleased) {
    for (const StrokeCase& c : kStrokeCases) {
        SCOPED_TRACE(c.name);
        drags.clear();
        releases = 0;
        QTest::mousePress(window.native(), c.held, {}, onWindow({5, 5}));
        QTest::mouseMove(window.native(), onWindow({9, 9}));
        QTest::mouseMove(window.native(), onWindow({40, 25}));  // right of and below the box
        QTest::mouseMove(window.native(), onWindow({-2, -3}));  // left of and above it
        QTest::mouseRelease(window.native(), c.held, {}, onWindow({-2, -3}));
        const int releasesAtRelease = releases;
        QTest::mouseMove(window.native(), onWindow({3, 3}));
        const std::vector<QPoint> expected =
            c.strokes ? std::vector<QPoint>{{9, 9}, {40, 25}, {-2, -3}} : std::vector<QPoint>{};
        EXPECT_EQ(drags, expected);
        EXPECT_EQ(releasesAtRelease, c.strokes ? 1 : 0);
        EXPECT_EQ(releases, releasesAtRelease);
    }
}

TEST_F(PaintBoxPointer, ASecondButtonDuringAStrokeNeitherStartsNorEndsOne) {
    QTest::mousePress(window.native(), Qt::LeftButton, {}, onWindow({5, 5}));
    QTest::mousePress(window.native(), Qt::RightButton, {}, onWindow({6, 6}));
    // The right release while the left button is still held must not end the stroke, so no release
    // is counted until the left button goes up.
    QTest::mouseRelease(window.native(), Qt::RightButton, {}, onWindow({6, 6}));
    EXPECT_EQ(releases, 0);
    QTest::mouseMove(window.native(), onWindow({45, 28}));
    QTest::mouseRelease(window.native(), Qt::LeftButton, {}, onWindow({45, 28}));
    // The only drags are (6, 6), where the right button went down, and (45, 28), outside the box.
    EXPECT_EQ(drags, (std::vector<QPoint>{{6, 6}, {45, 28}}));
    EXPECT_EQ(releases, 1);
}

TEST_F(PaintBoxPointer, AStrokeWhoseReleaseAModalWindowTookEndsAtTheNextMove) {
    TestWindow dialog;
    ModalShow modal(&dialog);
    // The press handler blocks in the modal loop. A zero timer inside that loop waits for the
    // dialog, gives it the right release and closes it, so the box never sees the release.
    box.setPressHandler([&](MouseButton, QPoint) {
        QTimer::singleShot(0, [&] {
            if (!QTest::qWaitForWindowExposed(&dialog)) ADD_FAILURE() << "the modal window did not show";
            QTest::mouseRelease(dialog.native(), Qt::RightButton, {}, QPoint(5, 5));
            dialog.close();
        });
        modal.exec();
    });
    QTest::mousePress(window.native(), Qt::RightButton, {}, onWindow({5, 5}));
    EXPECT_EQ(releases, 0);
    QTest::mouseMove(window.native(), onWindow({7, 7}));
    QTest::mouseMove(window.native(), onWindow({40, 25}));
    // The first move with no button held ends the stroke, without being reported as a drag itself.
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(drags.empty());
}

}  // namespace
}  // namespace korv::ui::test
