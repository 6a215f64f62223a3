// Peer paint checks by counts of the colours their boards are drawn in, as the clues change at every launch.
#include "bench/startup/PeerPaintChecks.h"

#include <cstdint>

namespace korv::bench {
namespace {

// Pattern fills an empty cell with exactly this grey; elsewhere its window holds only a few pixels of it, at
// the edges of clue digits. Its window shows nothing but black before the board is drawn.
constexpr std::uint32_t kPatternEmptyCell = 0x808080;
constexpr std::uint32_t kPatternClueInk = 0x000000;
constexpr int kPatternCells = 15 * 15;
// Cells are 22 or 23 pixels square at the window's first size; one pixel less for rounding.
constexpr int kPatternCellSide = 21;
// Every row and column has a clue of at least one digit (0 for an empty line); the thinnest digit seen,
// a 3, has 9 pixels of pure black: a third of that each leaves room for thinner ones, far above none.
constexpr int kPatternClueLines = 15 + 15;
constexpr int kPatternInkPerDigit = 3;

// picmi draws its grid lines near-black, below this in every channel, over a lighter textured background.
constexpr int kNearBlackBelow = 16;
constexpr int kPicmiColumns = 15;
constexpr int kPicmiLines = 10 + 1;  // horizontal grid lines of its 10 rows
// A line crosses the 15 cells of about 33 pixels (495, more where the row clues' frames go on from it);
// a screen row counts as one with 30 of each cell's.
constexpr int kPicmiLinePixels = kPicmiColumns * 30;
// A line is 1 or 2 screen rows thick: many more such rows are a dark frame, as the all-black one that the
// window shows before its first paint.
constexpr int kPicmiMostLineRows = kPicmiLines * 3;

bool NearBlack(std::uint32_t rgb) {
    return (rgb >> 16) < kNearBlackBelow && ((rgb >> 8) & 0xFF) < kNearBlackBelow && (rgb & 0xFF) < kNearBlackBelow;
}

}  // namespace

bool PatternBoardShown(const ScreenFrame& frame) {
    int cellPixels = 0;
    int inkPixels = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            const std::uint32_t rgb = frame.rgb(x, y);
            cellPixels += rgb == kPatternEmptyCell;
            inkPixels += rgb == kPatternClueInk;
        }
    return cellPixels >= kPatternCells * kPatternCellSide * kPatternCellSide &&
           inkPixels >= kPatternClueLines * kPatternInkPerDigit;
}

bool PicmiBoardShown(const ScreenFrame& frame) {
    int lineRows = 0;
    for (int y = 0; y < frame.height; ++y) {
        int nearBlack = 0;
        for (int x = 0; x < frame.width; ++x) nearBlack += NearBlack(frame.rgb(x, y));
        lineRows += nearBlack >= kPicmiLinePixels;
    }
    return lineRows >= kPicmiLines && lineRows <= kPicmiMostLineRows;
}

}  // namespace korv::bench
