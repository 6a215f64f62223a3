// Button-like clicks and pointers of picture buttons and invisible click areas.
#include <gtest/gtest.h>

#include <QToolTip>

#include "tests/ui/TestWindow.h"
#include "ui/ClickArea.h"
#include "ui/Picture.h"

namespace korv::ui::test {
namespace {

const QRect kBox(10, 10, 12, 8);
const QPoint kInside(15, 14);
const QPoint kOutside(35, 25);

struct Gesture {
    const char* name;
    std::function<void(QWindow*)> perform;
    int clicks;
};

const Gesture kGestures[] = {
    {"press and release inside",
     [](QWindow* w) { QTest::mouseClick(w, Qt::LeftButton, {}, kInside); }, 1},
    {"release outside",
     [](QWindow* w) {
         QTest::mousePress(w, Qt::LeftButton, {}, kInside);
         QTest::mouseMove(w, kOutside);
         QTest::mouseRelease(w, Qt::LeftButton, {}, kOutside);
     }, 0},
    {"out and back in before the release",
     [](QWindow* w) {
         QTest::mousePress(w, Qt::LeftButton, {}, kInside);
         QTest::mouseMove(w, kOutside);
         QTest::mouseMove(w, kInside);
         QTest::mouseRelease(w, Qt::LeftButton, {}, kInside);
     }, 1},
    {"press outside",
     [](QWindow* w) {
         QTest::mousePress(w, Qt::LeftButton, {}, kOutside);
         QTest::mouseMove(w, kInside);
         QTest::mouseRelease(w, Qt::LeftButton, {}, kInside);
     }, 0},
    {"right button", [](QWindow* w) { QTest::mouseClick(w, Qt::RightButton, {}, kInside); }, 0},
    {"double click", [](QWindow* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, kInside); }, 2},
};

struct Kind {
    const char* name;
    std::function<Clickable*(QWidget* window, std::function<void()> onClick)> make;
};

const korv::RgbImage kFace = makeImage(kBox.width(), kBox.height());

const Kind kKinds[] = {
    {"picture",
     [](QWidget* window, std::function<void()> onClick) {
         auto* picture = new Picture(window, kBox.topLeft(), [] () -> const korv::RgbImage& { return kFace; });
         picture->setClickHandler(std::move(onClick));
         picture->setPointingHand(true);
         return static_cast<Clickable*>(picture);
     }},
    {"click area",
     [](QWidget* window, std::function<void()> onClick) {
         return static_cast<Clickable*>(new ClickArea(window, kBox, std::move(onClick), "an address"));
     }},
};

TEST(Click, FiresOnPressAndReleaseInsideOnly) {
    for (const Kind& kind : kKinds)
        for (const Gesture& gesture : kGestures) {
            SCOPED_TRACE(std::string(kind.name) + ": " + gesture.name);
            TestWindow window;
            int clicks = 0;
            kind.make(&window, [&] { ++clicks; });
            ASSERT_TRUE(window.showAndWait());
            gesture.perform(window.native());
            EXPECT_EQ(clicks, gesture.clicks);
        }
}

TEST(Click, PointerTurnsIntoAHandOverTheControlWhenAsked) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        TestWindow window;
        kind.make(&window, [] {});
        auto* plain = new Picture(&window, QPoint(25, 2), [] () -> const korv::RgbImage& { return kFace; });
        ASSERT_TRUE(window.showAndWait());
        QTest::mouseMove(window.native(), kOutside);  // Qt drops a move to where the pointer already is
        EXPECT_EQ(window.native()->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseMove(window.native(), kInside);
        EXPECT_EQ(window.native()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(window.native(), plain->geometry().center());
        EXPECT_EQ(window.native()->cursor().shape(), Qt::ArrowCursor);
    }
}

TEST(ClickArea, DrawsNothingAndShowsItsToolTipOnHover) {
    TestWindow window;
    ClickArea area(&window, kBox, [] {}, "an address");
    ASSERT_TRUE(window.showAndWait());
    const QImage shot = window.grabbed();
    for (int y = kBox.top(); y <= kBox.bottom(); ++y)
        for (int x = kBox.left(); x <= kBox.right(); ++x) ASSERT_EQ(shot.pixel(x, y), kBackground) << x << "," << y;

    QTest::mouseMove(window.native(), kInside);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "an address");
}

}  // namespace
}  // namespace korv::ui::test
