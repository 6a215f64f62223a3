// Uncompressed 24-bit Windows bitmaps for the cell tiles.
#pragma once

#include <cstdint>
#include <vector>

#include "media/RgbImage.h"

namespace korv {

// Bytes of a BMP file with the 40-byte information header, rows bottom-up and padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp24(const RgbImage& image);

// The 24-bit bottom-up pixel block that BMP files and icon images share.
void AppendBottomUpBgr(std::vector<std::uint8_t>& out, const RgbImage& image);

}  // namespace korv
