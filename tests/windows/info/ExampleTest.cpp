// The worked example as the player sees it: tiles, gaps and the clue labels that go with it.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <QAccessible>
#include <QImage>

#include "media/AssetPicture.h"
#include "tests/windows/info/InfoWindowFixture.h"

namespace korv::test {
namespace {

// The example's top-left corner in the info window; the background picture is read at these same
// coordinates, so each gap is compared with the background pixel that lies under it on screen.
constexpr QPoint kExampleAt(314, 173);
// '#' a full cell, '-' an empty one; rows from the top.
constexpr std::array<const char*, 3> kExample = {"-#--", "-#-#", "####"};

// Takes the first three bytes of the pixel as red, green and blue.
QRgb PixelOf(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return qRgb(p[0], p[1], p[2]);
}

// Lengths of the runs of '#' in a line, first to last.
std::vector<int> Runs(const std::string& line) {
    std::vector<int> runs;
    int length = 0;
    // The '-' appended to the copy closes a run that reaches the end of the line; "####" gives {4}
    // and "-#-#" gives {1, 1}.
    for (const char cell : line + '-') {
        if (cell == '#') {
            ++length;
        } else if (length > 0) {
            runs.push_back(length);
            length = 0;
        }
    }
    return runs;
}

using InfoExample = InfoWindowTest;

// Cells lie 11 px apart: 10 px of tile, then 1 px of gap where the background shows through.
TEST_F(InfoExample, CellsAreCopiesOfTheTilesWithTheBackgroundInTheGaps) {
    const RgbImage background = AssetPicture("info/bg.jpg");
    const RgbImage empty = AssetPicture("tiles/leeg.bmp");
    const RgbImage full = AssetPicture("tiles/vol.bmp");
    // A picture that failed to load would make every expected pixel meaningless, so the test stops
    // here.
    ASSERT_FALSE(background.empty() || empty.empty() || full.empty());
    // The test is blind where the two tiles agree.
    ASSERT_NE(PixelOf(empty, 5, 5), PixelOf(full, 5, 5));

    QImage shot;
    WhileShown([&] { shot = info->grab().toImage().convertToFormat(QImage::Format_RGB32); });
    ASSERT_FALSE(shot.isNull());

    int wrong = 0;
    // 43 by 32 px spans four columns and three rows of cells with the gaps between them, but not
    // the gap after the last column or row. For x = 21: column 1, and 21 % 11 = 10, so this is a
    // gap compared with the background at 335.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 43; ++x) {
            const int column = x / 11, row = y / 11;
            const bool inCell = x % 11 < 10 && y % 11 < 10;
            const QRgb expected = !inCell ? PixelOf(background, kExampleAt.x() + x, kExampleAt.y() + y)
                                  : kExample[row][column] == '#' ? PixelOf(full, x % 11, y % 11)
                                                                 : PixelOf(empty, x % 11, y % 11);
            const QRgb seen = shot.pixel(kExampleAt + QPoint(x, y));
            // Every mismatch is counted, but only the first five are reported, so a shifted
            // picture does not flood the output.
            if (seen != expected && wrong++ < 5)
                ADD_FAILURE() << "at " << x << "," << y << " of the example: " << std::hex << seen << " instead of "
                              << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(InfoExample, AScreenReaderReadsEachCellWithItsMarkAndPlace) {
    // The board exposes its cells through the table interface, and each cell's name is read, e.g.
    // "filled, row 3, column 1".
    QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(Find(QStringLiteral("PaintBox1")))->tableInterface();
    ASSERT_NE(table, nullptr);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(table->cellAt(row, column)->text(QAccessible::Name),
                      QStringLiteral("%1, row %2, column %3")
                          .arg(kExample[row][column] == '#' ? "filled" : "empty")
                          .arg(row + 1)
                          .arg(column + 1));
}

TEST_F(InfoExample, ClueLabelsAreTheRunsOfTheExample) {
    // Each column of the example holds a single run (top to bottom: 1, 3, 1, 2), so one label per
    // column, bov01x01 to bov01x04, must carry it.
    for (int column = 0; column < 4; ++column) {
        std::string line;
        for (const char* row : kExample) line += row[column];
        const std::vector<int> runs = Runs(line);
        ASSERT_EQ(runs.size(), 1u) << "column " << column + 1;
        EXPECT_EQ(Find<ui::Label>(QStringLiteral("bov01x%1").arg(column + 1, 2, 10, QLatin1Char('0')))->text(),
                  QString::number(runs[0]));
    }
    // Beside the rows the run nearest the example takes slot 01.
    for (int row = 0; row < 3; ++row) {
        // Labels are named slot first, then row, both as two digits: row 3's only run, 4, belongs
        // in zyk01x03.
        const std::vector<int> runs = Runs(kExample[static_cast<std::size_t>(row)]);
        for (std::size_t slot = 1; slot <= runs.size(); ++slot) {
            const QString name =
                QStringLiteral("zyk%1x%2").arg(slot, 2, 10, QLatin1Char('0')).arg(row + 1, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(Find<ui::Label>(name)->text(), QString::number(runs[runs.size() - slot])) << name.toStdString();
        }
    }
}

}  // namespace
}  // namespace korv::test
