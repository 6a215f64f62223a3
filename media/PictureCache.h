// Embedded pictures, each decoded once on first use and kept for the rest of the run.
#pragma once

#include <string_view>

#include "media/RgbImage.h"

namespace korv {

// The decoded picture of the named asset. A missing or corrupt asset logs one line naming it
// and yields an empty image (kept too, so it is not retried).
const RgbImage& CachedPicture(std::string_view assetName);

}  // namespace korv
