// Reads baseline and progressive JPEG files from memory into 24-bit RGB.
#pragma once

#include <cstdint>
#include <span>

#include "media/DecodedPicture.h"

namespace korv {

// Decodes a complete JPEG file. Errors and corrupt-data warnings of the library both fail,
// with the library's message: a picture that had to be patched up is not shown.
DecodedPicture DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace korv
