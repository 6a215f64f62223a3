// A Windows bitmap as BMP and ICO files store it: the information header, and colour rows bottom-up in BGR,
// each padded to 4 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "media/LittleEndian.h"
#include "media/RgbImage.h"

namespace korv {

inline constexpr std::size_t kBitmapInfoHeaderSize = 40;

// Why the information header at `at` is not one the game's readers take (40 bytes, one plane, 24 bits per
// pixel, uncompressed); empty when it is. The caller has checked that the header's bytes are there.
inline std::string_view BitmapInfoHeaderFault(std::span<const std::uint8_t> bytes, std::size_t at) {
    if (U32(bytes, at) != kBitmapInfoHeaderSize) return "information header is not 40 bytes";
    if (U16(bytes, at + 12) != 1) return "plane count is not 1";
    if (U16(bytes, at + 14) != 24) return "not 24 bits per pixel";
    if (U32(bytes, at + 16) != 0) return "compressed";
    return {};
}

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
