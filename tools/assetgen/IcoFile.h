// The program icon file: one 24-bit image with a 1-bit transparency mask.
#pragma once

#include <cstdint>
#include <vector>

#include "media/RgbImage.h"

namespace korv {

// `opaque` holds one flag per pixel, rows top-down; clear flags become transparent.
std::vector<std::uint8_t> EncodeIco(const RgbImage& image, const std::vector<bool>& opaque);

}  // namespace korv
