// Titles of any length: the window widens up to the screen's right edge, cut there with an ellipsis, and a megabyte
// title neither stalls nor is lost.
// The label keeps the whole text; only what it shows is cut at the screen's edge.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include <QScreen>

#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTitleLeft = 96;

class LongTitle : public GameWindows {
protected:
    // The window at its place, 225 from the left, ends where the screen's work area ends or before.
    int RightEdge() const { return puzzlemain->frameGeometry().right(); }
    int ScreenRight() const { return puzzlemain->screen()->availableGeometry().right(); }

    // Confirmed as the first game's title and taken up by the paint, which also draws the label.
    std::chrono::milliseconds PaintWith(const QString& title) {
        const Clock::time_point start = Clock::now();
        StartFirstGameAs(title.toStdString());
        puzzlemain->Label15->grab();
        QCoreApplication::processEvents();
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

    // White title pixels in the label as it is drawn.
    int TitlePixels() const {
        const QImage shot = Grab(puzzlemain->Label15);
        int white = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) white += shot.pixel(x, y) == qRgb(255, 255, 255);
        return white;
    }
};

TEST_F(LongTitle, WidensTheWindowUpToTheScreensRightEdgeAndNoFurther) {
    ShowMain();
    struct Case {
        const char* what;
        QString title;
        bool reachesTheEdge;
    };
    const Case cases[] = {
        {"wider than the background", QString(25, QLatin1Char('W')), false},
        {"wider than the screen", QString(400, QLatin1Char('W')), true},
        {"one long word of accented letters", QString(400, QChar(0x00C9)), true},
        // Georgian: drawn through a fallback face (DejaVu Sans, installed with the game's fonts).
        {"letters of another script", QString(300, QChar(0x10E8)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PaintWith(c.title);
        QTest::qWait(10);
        EXPECT_EQ(puzzlemain->Label15->text(), c.title);
        EXPECT_EQ(puzzlemain->Label15->x(), kTitleLeft);
        EXPECT_GT(puzzlemain->width(), 348);
        EXPECT_LE(RightEdge(), ScreenRight());
        EXPECT_EQ(RightEdge() == ScreenRight(), c.reachesTheEdge);
        EXPECT_EQ(puzzlemain->width(), kTitleLeft + puzzlemain->Label15->width());
        EXPECT_EQ(puzzlemain->height(), 348);
        EXPECT_GT(TitlePixels(), 0);
    }
    PaintWith(QStringLiteral("Quill parade"));
    QTest::qWait(10);
    EXPECT_EQ(puzzlemain->size(), QSize(348, 348));
}

TEST_F(LongTitle, ACutTitleEndsInAnEllipsisAndTheWidenedStripShowsNoStrayLine) {
    ShowMain();
    PaintWith(QString(400, QLatin1Char('W')));
    QTest::qWait(10);
    const QImage title = Grab(puzzlemain->Label15);
    // The ellipsis's dots sit on the baseline: no white above the text's middle in the label's last columns,
    // where a cut letter W would reach its full height.
    int high = 0, low = 0;
    for (int x = title.width() - 12; x < title.width(); ++x)
        for (int y = 0; y < title.height(); ++y)
            if (title.pixel(x, y) == qRgb(255, 255, 255)) ++(y < title.height() / 2 ? high : low);
    EXPECT_EQ(high, 0);
    EXPECT_GT(low, 0);

    // Below the title, the strip beyond the artwork changes from row to row only as its ground's gradient does.
    const QImage shot = Grab(puzzlemain);
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    for (int y = 32; y < shot.height() - 2; ++y)
        EXPECT_LT(distance(shot.pixel(360, y), shot.pixel(360, y - 2)) + distance(shot.pixel(360, y), shot.pixel(360, y + 2)),
                  30)
            << "row " << y;
}

TEST_F(LongTitle, AMegabyteTitleKeepsItsTextAndPaintsQuickly) {
    ShowMain();
    struct Case {
        const char* what;
        QString title;
    };
    // Marks that take no room make a title narrow however long it is, and Qt lays them out slowly:
    // the chooser's own edit field takes seconds for a megabyte of them, so they come shorter.
    const Case cases[] = {
        {"letters", QString(1 << 20, QLatin1Char('m'))},
        {"blanks", QString(1 << 20, QLatin1Char(' '))},
        {"zero-width marks", QString(1 << 16, QChar(0x200B))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(PaintWith(c.title).count(), 1000);
        EXPECT_TRUE(puzzlemain->Label15->text() == c.title);
        EXPECT_EQ(Game().currentPuzzle.size(), std::size_t(c.title.toUtf8().size()));
        EXPECT_LE(RightEdge(), ScreenRight());
        // Still a game: a press marks its cell.
        Press(Qt::LeftButton, CellCentre(4, 4));
        EXPECT_EQ(Game().board[std::size_t(CellIndex(4, 4))], Full);
        EXPECT_LT(PaintWith(c.title).count(), 1000);
    }
    PaintWith(QStringLiteral("Harrow field"));
    QTest::qWait(10);
    EXPECT_EQ(puzzlemain->size(), QSize(348, 348));
}

}  // namespace
}  // namespace korv::test
