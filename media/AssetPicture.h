// Embedded pictures, decoded on request; each control that shows one decodes it once and keeps its own pixels.
#pragma once

#include <string_view>

#include "media/RgbImage.h"

namespace korv {

// The decoded picture of the named asset. A missing or corrupt asset logs one line naming it and
// yields an empty image.
RgbImage AssetPicture(std::string_view assetName);

}  // namespace korv
