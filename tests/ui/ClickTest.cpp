// Button-like clicks and pointers of picture buttons and invisible click areas, and the repeats of a held area.
#include <gtest/gtest.h>

#include <QToolTip>

#include "tests/ui/TestWindow.h"
#include "ui/ClickArea.h"
#include "ui/Picture.h"

namespace korv::ui::test {
namespace {

// kBox covers x 10..21 and y 10..17. kInside lies within it, and kOutside lies past both its right
// and bottom edges.
const QRect kBox(10, 10, 12, 8);
const QPoint kInside(15, 14);
const QPoint kOutside(35, 25);

// A gesture is a series of QTest mouse events, with the number of clicks it must fire on every
// kind of control.
struct Gesture {
    const char* name;
    std::function<void(QWindow*)> perform;
    int clicks;
};

// A click needs a left press and a left release both inside. Leaving and coming back before the
// release still counts, and a double click counts as two clicks.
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

// Each kind builds a control over kBox that calls onClick, returned as a Clickable so that every
// gesture runs against both kinds.
struct Kind {
    const char* name;
    std::function<Clickable*(QWidget* window, std::function<void()> onClick)> make;
};

// The image is the size of kBox, so the picture placed at its top-left corner covers exactly kBox.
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
         // The last argument is the tool tip text, which the hover test below reads back.
         return static_cast<Clickable*>(new ClickArea(window, kBox, std::move(onClick), "an address"));
     }},
};

TEST(Click, FiresOnPressAndReleaseInsideOnly) {
    for (const Kind& kind : kKinds)
        for (const Gesture& gesture : kGestures) {
            SCOPED_TRACE(std::string(kind.name) + ": " + gesture.name);
            // A new window for each pairing, so no press or pointer state carries over from the
            // last gesture.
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
        // A picture with no hand pointer, right of kBox, shows that the pointer turns back to an
        // arrow over a control that did not ask for a hand.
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
    // kBox.bottom() and right() are inclusive (17 and 21), so every pixel of the area must show
    // the window's background.
    for (int y = kBox.top(); y <= kBox.bottom(); ++y)
        for (int x = kBox.left(); x <= kBox.right(); ++x) ASSERT_EQ(shot.pixel(x, y), kBackground) << x << "," << y;

    QTest::mouseMove(window.native(), kInside);
    // The tool tip appears only after a hover delay, so the test waits for it for up to 3 seconds.
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), "an address");
}

// The waits on repeats that must not come are long against the repeat rate; a busy machine only makes fewer.
constexpr int kQuietWait = 600;

TEST(ClickArea, HeldWithRepeatsItClicksAtOnceAndRepeatsWhileTheButtonIsHeldOverIt) {
    TestWindow window;
    int clicks = 0;
    int repeats = 0;
    ClickArea area(&window, kBox, [&] { ++clicks; });
    area.repeatWhileHeld([&] { ++repeats; });
    ASSERT_TRUE(window.showAndWait());

    QTest::mousePress(window.native(), Qt::LeftButton, {}, kInside);
    EXPECT_EQ(clicks, 1) << "at the press, as a key acts";
    EXPECT_EQ(repeats, 0);
    // Waiting for two repeats shows they keep coming, not that one late repeat arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return repeats >= 2; }, 10000));

    // Moving off the area with the button still down must pause the repeats, not end them.
    QTest::mouseMove(window.native(), kOutside);
    const int whenOut = repeats;
    QTest::qWait(kQuietWait);
    EXPECT_EQ(repeats, whenOut) << "paused off the area";
    QTest::mouseMove(window.native(), kInside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return repeats > whenOut; }, 10000)) << "going on when back over it";

    // After the release no more repeats come, and the release adds no second click.
    QTest::mouseRelease(window.native(), Qt::LeftButton, {}, kInside);
    const int whenReleased = repeats;
    QTest::qWait(kQuietWait);
    EXPECT_EQ(repeats, whenReleased);
    EXPECT_EQ(clicks, 1) << "the release adds no click";

    // The right button fires nothing, not even on an area that repeats.
    QTest::mouseClick(window.native(), Qt::RightButton, {}, kInside);
    EXPECT_EQ(clicks, 1) << "the right button";
}

TEST(ClickArea, HiddenUnderAHeldButtonItRepeatsNoMore) {
    TestWindow window;
    int repeats = 0;
    ClickArea area(&window, kBox, [] {});
    area.repeatWhileHeld([&] { ++repeats; });
    ASSERT_TRUE(window.showAndWait());
    QTest::mousePress(window.native(), Qt::LeftButton, {}, kInside);
    ASSERT_TRUE(QTest::qWaitFor([&] { return repeats >= 1; }, 10000));
    // Hiding the window while the button is held sends no release, yet the repeats must stop
    // anyway.
    window.hide();
    const int whenHidden = repeats;
    QTest::qWait(kQuietWait);
    EXPECT_EQ(repeats, whenHidden);
}

}  // namespace
}  // namespace korv::ui::test
