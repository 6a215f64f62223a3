// The main window's board at a whole device pixel ratio, zoomed or not: each pressed cell's tile pixel is an exact
// square block of the ratio times the zoom.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QMouseEvent>

#include "game/BoardGeometry.h"
#include "media/AssetPicture.h"
#include "ui/Zoom.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

struct TileCase {
    const char* name;
    Qt::MouseButton button;
    const char* tile;
    int column;
    int row;
};

const TileCase kTileCases[] = {
    {"left press, full tile", Qt::LeftButton, "tiles/vol.bmp", 4, 6},
    {"right press, dot tile", Qt::RightButton, "tiles/punt.bmp", 17, 2},
};

class MainWindowHighDensity : public GameWindows {
protected:
    // A press at a window place between two logical pixels, a device pixel's, handed on as Qt does from the window
    // system: the board's own place rounded to whole logical pixels, the place in the window unrounded.
    void PressAt(Qt::MouseButton button, QPointF client) {
        ui::PaintBox* board = puzzlemain->PaintBox1;
        const QPointF at = client - QPointF(board->pos());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at.toPoint(), client, puzzlemain->mapToGlobal(client), button,
                              type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(board, &event);
        }
    }
};

TEST_F(MainWindowHighDensity, APressedCellShowsItsTileInExactBlocks) {
    const int ratio = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    ASSERT_GE(ratio, 2) << "run with QT_SCALE_FACTOR set to a whole ratio";
    ShowMain();
    ASSERT_EQ(puzzlemain->devicePixelRatio(), ratio);
    for (const int zoom : {1, 2}) {
        puzzlemain->ZoomTo(zoom);
        ASSERT_EQ(ui::Zoom(), zoom);
        const int block = ratio * zoom;
        for (const TileCase& c : kTileCases) {
            SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
            Press(c.button, CellCentre(c.column, c.row) * zoom);
            const QImage shot = Grab(puzzlemain);
            ASSERT_EQ(shot.size(), QSize(348, 348) * block);
            const RgbImage tile = AssetPicture(c.tile);
            const QPoint origin = QPoint(TileStart(c.column), TileStart(c.row)) * block;
            int wrong = 0;
            for (int y = 0; y < 10 * block; ++y)
                for (int x = 0; x < 10 * block; ++x)
                    if (shot.pixel(origin.x() + x, origin.y() + y) != PixelOf(tile, x / block, y / block)) ++wrong;
            EXPECT_EQ(wrong, 0);
            // The last device pixel of the tile is still the cell's: the press there takes the mark back.
            const QPointF lastPixel = (QPointF(TileStart(c.column), TileStart(c.row)) * block +
                                       QPointF(10 * block - 1, 10 * block - 1)) / ratio;
            PressAt(c.button, lastPixel);
            EXPECT_EQ(Game().board[std::size_t(CellIndex(c.column, c.row))], Empty);
        }
    }
}

}  // namespace
}  // namespace korv::test
