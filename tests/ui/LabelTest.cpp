// Text label: font resolution, the lean faces, change-only repaints, fitted width and alignment.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <QFontInfo>

#include "tests/PaintCounter.h"
#include "tests/ui/TestWindow.h"
#include "tests/WaitBound.h"
#include "ui/Label.h"

namespace korv::ui::test {
namespace {

using korv::test::PaintCounter;
using korv::test::kWaitBoundMs;

// Bounding box of the pixels that differ from the window's background.
QRect inkBox(const QImage& shot) {
    // Each inked pixel grows the rectangle by union, so an image with no ink yields an empty
    // QRect, which callers test for.
    QRect ink;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != kBackground) ink |= QRect(x, y, 1, 1);
    return ink;
}

struct FontCase {
    QStringList families;
    const char* resolved;
};

// QFontInfo reports the family that was actually matched, so this depends on the fonts installed
// on the machine. The pixel size must stay 9 whatever family matched.
TEST(Label, FamiliesResolveToMetricTwinsOnLinux) {
    const FontCase cases[] = {
        {{"MS Sans Serif"}, "Liberation Sans"},
        {{"MS Serif"}, "Liberation Serif"},
        {{"Arial"}, "Liberation Sans"},
        {{"Arial", "Liberation Sans"}, "Liberation Sans"},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.resolved);
        Label label(nullptr, QRect(0, 0, 10, 12), {.families = c.families, .pixelSize = 9});
        EXPECT_EQ(QFontInfo(label.font()).family(), c.resolved);
        EXPECT_EQ(QFontInfo(label.font()).pixelSize(), 9);
    }
}

// Resolution alone would not show the mapping: fontconfig finds the twins too, after a search.
TEST(Label, OldDesktopNamesAreReplacedBeforeTheToolkitSeesThem) {
    // Names are mapped one by one, keeping order and duplicates, and a name with no mapping passes
    // through as it is, as the last entry shows.
    EXPECT_EQ(LinuxFamilies({"MS Sans Serif", "Arial", "MS Serif", "DejaVu Sans"}),
              (QStringList{"Liberation Sans", "Liberation Sans", "Liberation Serif", "DejaVu Sans"}));
}

// The clues' faces skip fallback faces and shaping to load faster; a single character must come out the same.
TEST(Label, ASingleCharacterUnshapedAndWithoutFallbacksDrawsAsTheFullPathDoes) {
    // Two families, two strike states and ten digits make 40 cases, each in a fresh window.
    for (const QStringList& families : {QStringList{"Arial"}, QStringList{"Nimbus Sans Narrow"}}) {
        for (const bool struckOut : {false, true}) {
            for (const char digit : std::string("0123456789")) {
                SCOPED_TRACE(testing::Message() << families.front().toStdString() << " " << digit << (struckOut ? " struck" : ""));
                const QString text(QChar::fromLatin1(digit));
                TestWindow window(QSize(40, 20));
                // The full and lean labels share one window with equal box sizes, so the crops at
                // x 2 and x 20 can be compared directly.
                Label full(&window, QRect(2, 2, 10, 12), {.families = families, .pixelSize = 9}, text);
                Label lean(&window, QRect(20, 2, 10, 12),
                           {.families = families, .pixelSize = 9, .fallbackFaces = false, .shaped = false}, text);
                full.setLook(std::nullopt, struckOut);
                lean.setLook(std::nullopt, struckOut);
                ASSERT_TRUE(window.showAndWait());
                const QImage shot = window.grabbed();
                const QImage fullInk = shot.copy(2, 2, 10, 12);
                // The full crop must hold ink, so two blank crops cannot pass as equal.
                EXPECT_NE(inkBox(fullInk), QRect());
                EXPECT_EQ(shot.copy(20, 2, 10, 12), fullInk);
            }
        }
    }
}

TEST(Label, SameTextAgainRequestsNoRepaint) {
    TestWindow window;
    Label label(&window, QRect(2, 2, 10, 12), {.families = {"Arial"}}, "12");
    ASSERT_TRUE(window.showAndWait());
    PaintCounter counter;
    // The counter is installed after the window is shown, so the first paint is not counted.
    label.installEventFilter(&counter);

    label.setText("12");
    // Waiting 50 ms lets any stray repaint arrive before checking that none came; a new text must
    // then paint within the bound.
    QTest::qWait(50);
    EXPECT_EQ(counter.paints, 0);

    label.setText("3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, kWaitBoundMs));
}

struct LookStep {
    const char* name;
    std::optional<QColor> colour;
    bool struckOut;
    bool repaints;
};

TEST(Label, ALookRepaintsOnlyWhenItChanges) {
    // Each step is judged against the look left by the one before, starting from the built look of
    // style colour, not struck. Repeating the same colour and strike state paints nothing;
    // changing either paints, including going back to the style's colour.
    const LookStep steps[] = {
        {"as built", std::nullopt, false, false},
        {"coloured", Qt::red, false, true},
        {"coloured again", Qt::red, false, false},
        {"struck", Qt::red, true, true},
        {"other colour", Qt::green, true, true},
        {"style colour", std::nullopt, true, true},
        {"plain", std::nullopt, false, true},
    };
    TestWindow window;
    Label label(&window, QRect(2, 2, 10, 12), {.families = {"Arial"}}, "12");
    ASSERT_TRUE(window.showAndWait());
    PaintCounter counter;
    label.installEventFilter(&counter);
    for (const LookStep& step : steps) {
        SCOPED_TRACE(step.name);
        // The count is reset each step, so every step is judged on its own paints.
        counter.paints = 0;
        label.setLook(step.colour, step.struckOut);
        if (step.repaints) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }, kWaitBoundMs));
        } else {
            QTest::qWait(50);
            EXPECT_EQ(counter.paints, 0);
        }
    }
}

TEST(Label, ALookColoursTheTextAndStrikesALineThroughIt) {
    TestWindow window(QSize(40, 20));
    // White 12-pixel text makes both the red recolouring and the pixels added by the line easy to
    // tell from the background.
    Label label(&window, QRect(2, 2, 30, 14), {.families = {"Arial"}, .pixelSize = 12, .colour = Qt::white}, "12");
    ASSERT_TRUE(window.showAndWait());
    const QImage plain = window.grabbed();
    label.setLook(QColor(Qt::red), true);
    const QImage struck = window.grabbed();

    int added = 0;
    int reddest = 0;
    // `added` counts pixels that were background before and are not now, which the strike line
    // makes where it crosses the gaps between digits. `reddest` is the largest red minus green
    // anywhere, 0 for white and 255 for pure red.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb pixel = struck.pixel(x, y);
            if (plain.pixel(x, y) == kBackground && pixel != kBackground) ++added;
            reddest = std::max(reddest, qRed(pixel) - qGreen(pixel));
        }
    EXPECT_GT(added, 3) << "the line runs where the digits leave the background";
    EXPECT_GT(reddest, 150) << "the text is drawn in the look's colour";

    label.setLook(std::nullopt, false);
    // Clearing the look must give back the first image exactly.
    EXPECT_EQ(window.grabbed(), plain) << "the style's look again";
}

TEST(Label, FittedWidthFollowsTheTextFromAFixedLeftEdge) {
    TestWindow window(QSize(200, 30));
    const LabelStyle title{.families = {"MS Sans Serif"}, .pixelSize = 13, .bold = true, .colour = Qt::white,
                           .alignment = Qt::AlignHCenter | Qt::AlignTop, .fitWidthToText = true};
    // The label starts 50 wide at x 20. Fitting resizes it at each setText while keeping the
    // top-left (20,5) and the height 16.
    Label label(&window, QRect(20, 5, 50, 16), title, "Korvanite");
    ASSERT_TRUE(window.showAndWait());

    // The width starts at 0, and the three texts differ in length, so each one must change the
    // width.
    int previousWidth = 0;
    for (const char* text : {"Harrow field", "Quill parade of the long title", "Hi"}) {
        SCOPED_TRACE(text);
        label.setText(text);
        EXPECT_EQ(label.geometry().topLeft(), QPoint(20, 5));
        EXPECT_EQ(label.height(), 16);
        EXPECT_NE(label.width(), previousWidth);
        previousWidth = label.width();

        // The box hugs the text: its ink starts at the left edge and ends at the right edge.
        const QRect ink = inkBox(window.grabbed());
        EXPECT_TRUE(label.geometry().contains(ink)) << ink.x() << " " << ink.width();
        // The label's left and right edges may sit up to 2 and 3 pixels outside the ink, room for
        // the glyphs' side spacing.
        EXPECT_LE(ink.left() - label.x(), 2);
        EXPECT_LE(label.geometry().right() - ink.right(), 3);
    }
}

TEST(Label, CentredAtTopOfAFixedBox) {
    TestWindow window;
    Label label(&window, QRect(4, 2, 20, 26), {.families = {"Arial"}, .alignment = Qt::AlignHCenter | Qt::AlignTop},
                "1");
    ASSERT_TRUE(window.showAndWait());
    const QRect ink = inkBox(window.grabbed());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(label.size(), QSize(20, 26));
    EXPECT_NEAR(ink.center().x(), label.geometry().center().x(), 1);
    // The box is 26 tall and the ink must end by row 11 of it, which shows the text sits at the
    // top rather than centred down the box.
    EXPECT_LE(ink.bottom(), label.y() + 11);
}

struct InkTopCase {
    const char* family;
    int pixelSize;
    const char* text;
};

// Faces of very different ascents and sizes all start at the row asked for.
TEST(Label, InkTopPutsTheTextsFirstRowOfInkWhereAskedInAnyFace) {
    // The faces differ in ascent and size, yet with inkTop 3 the first inked row must land 3 rows
    // below the label's top, at y 8 here.
    const InkTopCase cases[] = {
        {"Arial", 9, "4"},
        {"Nimbus Sans Narrow", 9, "13"},
        {"MS Serif", 14, "20"},
        {"Nimbus Sans Narrow", 14, "7"},
    };
    for (const InkTopCase& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.pixelSize));
        TestWindow window(QSize(40, 30));
        const LabelStyle style{.families = {c.family}, .pixelSize = c.pixelSize, .colour = Qt::white,
                               .alignment = Qt::AlignHCenter | Qt::AlignTop, .inkTop = 3};
        Label label(&window, QRect(4, 5, 30, 22), style, c.text);
        ASSERT_TRUE(window.showAndWait());
        const QRect ink = inkBox(window.grabbed());
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.top(), label.y() + 3);
        EXPECT_NEAR(ink.center().x(), label.geometry().center().x(), 1) << "aligned across as before";
    }
}

}  // namespace
}  // namespace korv::ui::test
