// Embedded pictures, decoded on request; each control that shows one decodes it once and keeps its own pixels.
#pragma once

#include <string_view>

#include "media/IcoDecoder.h"
#include "media/RgbImage.h"

namespace korv {

// The decoded picture of the named asset. A missing or corrupt asset logs one line naming it and
// yields an empty image.
RgbImage AssetPicture(std::string_view assetName);

// The named ICO asset's colour and mask; a missing or corrupt one logs its line and yields an empty icon.
DecodedIcon AssetIcon(std::string_view assetName);

}  // namespace korv
