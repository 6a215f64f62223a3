// Draws each generated picture as the board shows it: square cells with a one-pixel grid between them.
#include "tools/picturesheet/PictureSheet.h"

#include <cstddef>

#include "game/GameState.h"
#include "game/PictureGenerator.h"

namespace korv {
namespace {

constexpr int kSheetColumns = 6;
constexpr int kCellSide = 6;
// One cell plus the grid line before it: 6 + 1 = 7 pixels.
constexpr int kPitch = kCellSide + 1;
constexpr int kPictureSide = kBoardSide * kPitch + 1;  // grid lines on both edges
constexpr int kMargin = 10;

constexpr QRgb kFilled = qRgb(0x22, 0x2a, 0x3c);
constexpr QRgb kBlank = qRgb(0xf2, 0xee, 0xe2);
constexpr QRgb kGrid = qRgb(0xb8, 0xb2, 0xa2);
constexpr QRgb kPaper = qRgb(0xff, 0xff, 0xff);

void DrawPicture(QImage& sheet, int left, int top, const BuiltInPicture& picture) {
    for (int y = 0; y < kPictureSide; ++y)
        for (int x = 0; x < kPictureSide; ++x) {
            // Pixels at multiples of kPitch are grid. With a pitch of 7, x = 7 is a line and x =
            // 8..13 fall in cell 1, since 8 / 7 = 1.
            const bool grid = x % kPitch == 0 || y % kPitch == 0;
            const std::size_t cell = static_cast<std::size_t>(CellIndex(x / kPitch, y / kPitch));
            sheet.setPixel(left + x, top + y, grid ? kGrid : picture[cell] == 1 ? kFilled : kBlank);
        }
}

}  // namespace

QImage RenderPictureSheet() {
    // Rounds up to whole rows: 12 pictures in 6 columns gives 2 rows.
    constexpr int rows = (kSheetPictures + kSheetColumns - 1) / kSheetColumns;
    // Each column and row takes one picture plus the margin after it, and one more margin opens
    // the sheet.
    QImage sheet(kMargin + kSheetColumns * (kPictureSide + kMargin), kMargin + rows * (kPictureSide + kMargin),
                 QImage::Format_RGB32);
    // The paper fill must come first, so that only the margins keep it once the pictures are drawn
    // over.
    sheet.fill(kPaper);
    for (int i = 0; i < kSheetPictures; ++i)
        DrawPicture(sheet, kMargin + (i % kSheetColumns) * (kPictureSide + kMargin),
                    kMargin + (i / kSheetColumns) * (kPictureSide + kMargin), GeneratePicture(kFirstPictureNumber + i));
    return sheet;
}

}  // namespace korv
