// What the asset tests look at in a JPEG file: its header as libjpeg reads it, its markers and its pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "media/RgbImage.h"

namespace korv {

struct JpegHeader {
    bool jfif = false;
    int jfifMajor = 0;
    int jfifMinor = 0;
    int components = 0;
    bool ycbcr = false;
    bool unsubsampled = false;  // every component sampled 1 x 1
    bool progressive = false;
    unsigned restartInterval = 0;
};

struct JpegDecoded {
    std::string error;  // empty when libjpeg read the whole file
    JpegHeader header;
    RgbImage image;
};

JpegDecoded DecodeJpeg(std::span<const std::uint8_t> bytes);

struct JpegMarkers {
    int frameMarker = 0;  // 0xC0 baseline, 0xC2 progressive, …; 0 if none was found
    int scans = 0;        // start-of-scan markers
    bool endOfImage = false;
};

// Walks the marker segments and the entropy-coded data between them.
JpegMarkers ReadJpegMarkers(std::span<const std::uint8_t> bytes);

}  // namespace korv
