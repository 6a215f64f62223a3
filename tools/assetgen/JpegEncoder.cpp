// The compressor's life cycle: create, write every row into a memory buffer, finish and destroy.
#include "tools/assetgen/JpegEncoder.h"

#include <cstdlib>

namespace korv {

std::vector<std::uint8_t> CompressJpeg(const JpegSamples& samples, int quality,
                                       const std::function<void(jpeg_compress_struct&)>& configure) {
    jpeg_compress_struct compressor{};
    jpeg_error_mgr errors{};
    // The error manager is set before jpeg_create_compress, which needs it.
    compressor.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compressor);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates and grows buffer itself; buffer and size hold the result only after
    // jpeg_finish_compress.
    jpeg_mem_dest(&compressor, &buffer, &size);

    compressor.image_width = static_cast<JDIMENSION>(samples.width);
    compressor.image_height = static_cast<JDIMENSION>(samples.height);
    compressor.input_components = samples.components;
    // Set before jpeg_set_defaults, which picks its settings from the input colour space.
    compressor.in_color_space = samples.components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&compressor);
    jpeg_set_quality(&compressor, quality, TRUE);
    // configure runs after the defaults and quality, so its changes stand, and before the start,
    // when they take effect.
    if (configure) configure(compressor);

    jpeg_start_compress(&compressor, TRUE);
    while (compressor.next_scanline < compressor.image_height) {
        // libjpeg's row type is not const, though it only reads the samples.
        JSAMPROW row = const_cast<JSAMPROW>(samples.row(static_cast<int>(compressor.next_scanline)));
        jpeg_write_scanlines(&compressor, &row, 1);
    }
    jpeg_finish_compress(&compressor);
    jpeg_destroy_compress(&compressor);

    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    // The memory destination's buffer is released with free once copied.
    std::free(buffer);
    return bytes;
}

void WithoutSubsampling(jpeg_compress_struct& compressor) {
    for (int i = 0; i < compressor.num_components; ++i) {
        compressor.comp_info[i].h_samp_factor = 1;
        compressor.comp_info[i].v_samp_factor = 1;
    }
}

}  // namespace korv
