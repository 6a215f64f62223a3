// JPEG encoding of the pictures: JFIF 1.02, YCbCr without subsampling.
#pragma once

#include <cstdint>
#include <vector>

#include "media/RgbImage.h"

namespace korv {

enum class JpegLayout {
    BaselineWithRestarts,  // one restart interval per row of blocks
    ProgressiveSevenScans,
};

std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, JpegLayout layout, int quality);

}  // namespace korv
