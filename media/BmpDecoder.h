// Reads 24-bit uncompressed bottom-up Windows BMP files from memory into RGB.
#pragma once

#include <cstdint>
#include <span>

#include "media/DecodedPicture.h"

namespace korv {

// Decodes a complete BMP file with the 40-byte information header, 24 bits per pixel, BI_RGB.
// Anything else, and any size that does not fit the bytes given, fails with a reason.
DecodedPicture DecodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace korv
