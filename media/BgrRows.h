// The colour rows of a Windows bitmap, as BMP and ICO files store them: bottom-up BGR, each row padded to 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "media/RgbImage.h"

namespace korv {

inline std::uint64_t BgrRowStride(int width) { return (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4; }

// The caller has checked that height rows of BgrRowStride(width) bytes follow `first`.
inline RgbImage ReadBottomUpBgr(const std::uint8_t* first, int width, int height) {
    const std::uint64_t stride = BgrRowStride(width);
    RgbImage image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* bgr = first + stride * static_cast<std::uint64_t>(height - 1 - y);
        std::uint8_t* rgb = image.rgb.data() + static_cast<std::size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, bgr += 3, rgb += 3) {
            rgb[0] = bgr[2];
            rgb[1] = bgr[1];
            rgb[2] = bgr[0];
        }
    }
    return image;
}

}  // namespace korv
