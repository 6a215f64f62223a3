// Drives libjpeg's compressor into memory with the game's fixed JPEG settings.
#include "tools/assetgen/JpegFile.h"

#include <cstdio>
#include <jpeglib.h>

#include <array>
#include <cstdlib>

namespace korv {
namespace {

jpeg_scan_info Scan(int component, int ss, int se, int ah, int al) {
    jpeg_scan_info scan{};
    scan.comps_in_scan = component < 0 ? 3 : 1;
    for (int i = 0; i < scan.comps_in_scan; ++i) {
        scan.component_index[i] = component < 0 ? i : component;
    }
    scan.Ss = ss;
    scan.Se = se;
    scan.Ah = ah;
    scan.Al = al;
    return scan;
}

// Seven scans that still bring every coefficient to full precision: a coarse DC pass and
// its refinement frame the AC passes, and the luma high band is sent in two halves.
const std::array<jpeg_scan_info, 7> kSevenScans = {
    Scan(-1, 0, 0, 0, 1),  // DC of all components, less its lowest bit
    Scan(0, 1, 5, 0, 0),   // luma, lowest AC band
    Scan(1, 1, 63, 0, 0),  // blue difference, all AC
    Scan(2, 1, 63, 0, 0),  // red difference, all AC
    Scan(0, 6, 63, 0, 1),  // luma, high AC band less its lowest bit
    Scan(0, 6, 63, 1, 0),  // luma, high AC band refinement
    Scan(-1, 0, 0, 1, 0),  // DC refinement
};

}  // namespace

std::vector<std::uint8_t> EncodeJpeg(const RgbImage& image, JpegLayout layout, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);  // the default handler reports and exits: a broken asset stops the build
    jpeg_create_compress(&cinfo);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);

    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 2;
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    if (layout == JpegLayout::ProgressiveSevenScans) {
        cinfo.scan_info = kSevenScans.data();
        cinfo.num_scans = static_cast<int>(kSevenScans.size());
    } else {
        cinfo.restart_in_rows = 1;
    }

    jpeg_start_compress(&cinfo, TRUE);
    const int stride = image.width * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.rgb.data() + static_cast<std::size_t>(cinfo.next_scanline) * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);

    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

}  // namespace korv
