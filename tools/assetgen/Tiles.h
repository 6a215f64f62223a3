// The three cell tiles and the two guide bars, defined pixel for pixel.
#pragma once

#include "media/RgbImage.h"

namespace korv {

constexpr int kTileSize = 10;

RgbImage MakeEmptyTile();
RgbImage MakeFullTile();
RgbImage MakeDotTile();
RgbImage MakeRowGuideBar();     // 1 x 10
RgbImage MakeColumnGuideBar();  // 10 x 2, two identical rows

}  // namespace korv
