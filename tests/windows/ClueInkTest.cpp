// Clue numbers by their pixels: a row's numbers end on one edge and a column's stand on its middle at every zoom,
// and two digits read as dark as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "tests/windows/GameWindows.h"
#include "ui/Zoom.h"

namespace korv::test {
namespace {

// Rows with 10, 11 and 12 beside one-digit numbers, and columns with 10 to 13: the narrow face's "1" is its
// thinnest stem.
constexpr const char* kManyTwoDigitClues = "Random 3";
// A row of 20, the widest two digits.
constexpr const char* kWidestRowClue = "Harrow field";

// A shown number's ink, in window pixels: the columns it darkens at all, and how dark its pixels that are at least
// half dark are on average.
struct Ink {
    QString text;
    QRect box;
    int left = 0;
    int right = 0;
    double darkness = 0;
};

// How much darker than the ground below it a pixel is: 0 the ground itself, 1 black.
double Darkening(QRgb shown, QRgb ground) {
    const double below = qGray(ground);
    return below == 0 ? 0 : std::max(0.0, (below - qGray(shown)) / below);
}

class ClueInk : public GameWindows {
protected:
    void SetUp() override {
        GameWindows::SetUp();
        ShowMain();
    }

    // Every shown number of the family, measured against the window with the family hidden.
    std::vector<Ink> InkOf(ui::LabelSet* family) {
        const QImage shown = Grab(puzzlemain);
        family->hide();
        const QImage ground = Grab(puzzlemain);
        family->show();
        std::vector<Ink> inks;
        for (int entry = 0; entry < family->count(); ++entry) {
            if (family->text(entry).isEmpty()) continue;
            Ink ink{family->text(entry), family->box(entry)};
            ink.left = ink.box.right() + 1;
            double dark = 0;
            int darkPixels = 0;
            for (int x = ink.box.left(); x <= ink.box.right(); ++x)
                for (int y = ink.box.top(); y <= ink.box.bottom(); ++y) {
                    if (shown.pixel(x, y) == ground.pixel(x, y)) continue;
                    ink.left = std::min(ink.left, x);
                    ink.right = std::max(ink.right, x + 1);
                    const double darkening = Darkening(shown.pixel(x, y), ground.pixel(x, y));
                    if (darkening < 0.5) continue;
                    dark += darkening;
                    ++darkPixels;
                }
            EXPECT_GT(darkPixels, 0) << "no ink for " << ink.text.toStdString();
            ink.darkness = darkPixels == 0 ? 0 : dark / darkPixels;
            inks.push_back(ink);
        }
        return inks;
    }
};

TEST_F(ClueInk, ARowsNumbersEndOnOneEdgeAndAColumnsStandOnItsMiddleAtEveryZoom) {
    for (const char* title : {kManyTwoDigitClues, kWidestRowClue}) {
        StartFirstGameAs(title);
        for (int zoom = ui::kLeastZoom; zoom <= ui::kMostZoom; ++zoom) {
            SCOPED_TRACE(std::string(title) + " at zoom " + std::to_string(zoom));
            puzzlemain->ZoomTo(zoom);
            ASSERT_EQ(ui::Zoom(), zoom) << "run on a screen that holds zoom 4";

            // One digit or two, every number ends within a device pixel of the same place in its box, and clear of
            // the strip's border, the box's last column.
            const std::vector<Ink> rows = InkOf(puzzlemain->zyk);
            ASSERT_TRUE(std::ranges::any_of(rows, [](const Ink& ink) { return ink.text.size() > 1; }));
            const auto shortOfBoxEdge = [](const Ink& ink) { return ink.box.right() + 1 - ink.right; };
            const auto [nearest, farthest] = std::ranges::minmax(rows, {}, shortOfBoxEdge);
            EXPECT_LE(shortOfBoxEdge(farthest) - shortOfBoxEdge(nearest), 1)
                << "\"" << nearest.text.toStdString() << "\" ends " << shortOfBoxEdge(nearest) << " short of its box's "
                << "edge, \"" << farthest.text.toStdString() << "\" " << shortOfBoxEdge(farthest);
            EXPECT_GE(shortOfBoxEdge(nearest), 2 * zoom);

            // As near the column's middle as whole device pixels allow: half a pixel off when the ink and the box
            // differ in whether their widths are odd.
            for (const Ink& ink : InkOf(puzzlemain->bov)) {
                const double middle = ink.box.left() + ink.box.width() / 2.0;
                EXPECT_LE(std::abs((ink.left + ink.right) / 2.0 - middle), 0.5)
                    << "\"" << ink.text.toStdString() << "\" inks " << ink.left << ".." << ink.right << " in "
                    << ink.box.left() << ".." << ink.box.right() + 1;
            }
        }
    }
}

TEST_F(ClueInk, TwoDigitNumbersAreAsDarkAsOneDigitNumbersAtZoomOne) {
    ASSERT_EQ(ui::Zoom(), 1);
    StartFirstGameAs(kManyTwoDigitClues);
    std::vector<double> oneDigit;
    std::vector<double> twoDigits;
    for (ui::LabelSet* family : {puzzlemain->zyk, puzzlemain->bov})
        for (const Ink& ink : InkOf(family)) (ink.text.size() > 1 ? twoDigits : oneDigit).push_back(ink.darkness);
    ASSERT_FALSE(oneDigit.empty());
    ASSERT_FALSE(twoDigits.empty());
    const auto mean = [](const std::vector<double>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    };
    EXPECT_GE(mean(twoDigits), mean(oneDigit));
}

}  // namespace
}  // namespace korv::test
