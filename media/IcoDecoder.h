// Reads the program's icon from memory: an ICO file whose first image is 24-bit colour with a 1-bit mask.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "media/RgbImage.h"

namespace korv {

struct DecodedIcon {
    RgbImage colour;            // empty when error is set
    std::vector<bool> opaque;   // a flag per pixel, rows top-down, as colour's
    std::string error;          // empty on success

    bool ok() const { return error.empty(); }
};

// Takes the directory's first image; it must have the 40-byte header, 24 bits per pixel, BI_RGB, and
// twice its height in rows (colour, then mask). Anything else, or sizes that do not fit the bytes, fails.
DecodedIcon DecodeIco(std::span<const std::uint8_t> bytes);

}  // namespace korv
