// libjpeg's compressor into memory, set up once for the generator, the decoder test and the fuzz seeds.
#pragma once

#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <functional>
#include <vector>

#include <jpeglib.h>

namespace korv {

struct JpegSamples {
    int width = 0;
    int height = 0;
    int components = 3;  // 3: RGB, 1: grey
    // The samples of one row, top first; valid until the next call.
    std::function<const std::uint8_t*(int row)> row;
};

// Compresses at `quality` after libjpeg's defaults; `configure` then adjusts the compressor before it
// starts. libjpeg's own error handler reports and exits, so a broken picture stops whoever asked.
std::vector<std::uint8_t> CompressJpeg(const JpegSamples& samples, int quality,
                                       const std::function<void(jpeg_compress_struct&)>& configure = {});

// Every component at full resolution, as the game's pictures are; libjpeg's default halves chroma.
void WithoutSubsampling(jpeg_compress_struct& compressor);

}  // namespace korv
