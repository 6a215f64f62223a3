// The game's fixed JPEG settings: JFIF 1.02, no subsampling, restarts or seven progressive scans.
#include "tools/assetgen/JpegFile.h"

#include <array>

#include "tools/assetgen/JpegEncoder.h"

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
    const JpegSamples samples{image.width, image.height, 3, [&image](int row) { return image.pixel(0, row); }};
    return CompressJpeg(samples, quality, [layout](jpeg_compress_struct& compressor) {
        compressor.JFIF_major_version = 1;
        compressor.JFIF_minor_version = 2;
        WithoutSubsampling(compressor);
        if (layout == JpegLayout::ProgressiveSevenScans) {
            compressor.scan_info = kSevenScans.data();
            compressor.num_scans = static_cast<int>(kSevenScans.size());
        } else {
            compressor.restart_in_rows = 1;
        }
    });
}

}  // namespace korv
