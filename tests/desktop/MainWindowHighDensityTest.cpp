// The main window's board at a whole device pixel ratio: each pressed cell's tile pixel is an exact square block.
#include <gtest/gtest.h>

#include "game/BoardGeometry.h"
#include "media/PictureCache.h"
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

using MainWindowHighDensity = GameWindows;

TEST_F(MainWindowHighDensity, APressedCellShowsItsTileInExactBlocks) {
    const int ratio = qEnvironmentVariableIntValue("QT_SCALE_FACTOR");
    ASSERT_GE(ratio, 2) << "run with QT_SCALE_FACTOR set to a whole ratio";
    ShowMain();
    ASSERT_EQ(puzzlemain->devicePixelRatio(), ratio);
    for (const TileCase& c : kTileCases) {
        SCOPED_TRACE(c.name);
        Press(c.button, CellCentre(c.column, c.row));
        const QImage shot = Grab(puzzlemain.get());
        ASSERT_EQ(shot.size(), QSize(348, 348) * ratio);
        const RgbImage& tile = CachedPicture(c.tile);
        const QPoint origin = QPoint(TileStart(c.column), TileStart(c.row)) * ratio;
        int wrong = 0;
        for (int y = 0; y < 10 * ratio; ++y)
            for (int x = 0; x < 10 * ratio; ++x)
                if (shot.pixel(origin.x() + x, origin.y() + y) != PixelOf(tile, x / ratio, y / ratio)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
}  // namespace korv::test
