// Decodes test JPEGs with libjpeg (errors caught by longjmp) and walks their markers by hand.
#include "tests/assets/JpegProbe.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace korv {
namespace {

// base must be the first member. libjpeg holds only a pointer to it, and OnError casts that
// pointer back to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Installed as error_exit, so a fatal libjpeg error lands here. It formats the message into the
// struct and longjmps back to DecodeJpeg's setjmp, never returning to libjpeg.
void OnError(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// Kept free of objects with destructors, since a libjpeg error jumps straight back into it.
void Decode(jpeg_decompress_struct& cinfo, std::span<const std::uint8_t> bytes, JpegHeader& header,
            std::uint8_t* (*grow)(void*, int, int), void* target) {
    jpeg_mem_src(&cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // TRUE requires an image, so a stream holding only tables is treated as an error.
    jpeg_read_header(&cinfo, TRUE);
    header.jfif = cinfo.saw_JFIF_marker;
    header.jfifMajor = cinfo.JFIF_major_version;
    header.jfifMinor = cinfo.JFIF_minor_version;
    header.components = cinfo.num_components;
    header.ycbcr = cinfo.jpeg_color_space == JCS_YCbCr;
    // Starts true and is ANDed for each component, so any component sampled other than 1 x 1 makes
    // it false.
    header.unsubsampled = true;
    for (int i = 0; i < cinfo.num_components; ++i) {
        header.unsubsampled = header.unsubsampled && cinfo.comp_info[i].h_samp_factor == 1 &&
                              cinfo.comp_info[i].v_samp_factor == 1;
    }
    header.progressive = cinfo.progressive_mode;
    header.restartInterval = cinfo.restart_interval;
    // Set between reading the header and starting decompression, so the output comes as RGB.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    // The image is sized only once jpeg_start_decompress has fixed the output dimensions. Grow is
    // a plain function pointer, so Decode holds no object with a destructor.
    std::uint8_t* pixels = grow(target, static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height));
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each row starts at scanline × width × 3 bytes; for example, row 2 of a 348-wide image
        // starts at byte 2088.
        JSAMPROW row = pixels + static_cast<std::size_t>(cinfo.output_scanline) * cinfo.output_width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
}

std::uint8_t* Grow(void* target, int width, int height) {
    auto* image = static_cast<RgbImage*>(target);
    image->width = width;
    image->height = height;
    image->rgb.assign(static_cast<std::size_t>(width) * height * 3, 0);
    return image->rgb.data();
}

}  // namespace

JpegDecoded DecodeJpeg(std::span<const std::uint8_t> bytes) {
    JpegDecoded result;
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    // Only the exit handler is replaced; the other handlers set by jpeg_std_error stay.
    errors.base.error_exit = OnError;
    jpeg_create_decompress(&cinfo);
    // setjmp returns 0 on the first pass. A libjpeg error jumps back here returning 1, and the
    // formatted message becomes the result's error.
    if (setjmp(errors.jump) == 0) {
        Decode(cinfo, bytes, result.header, Grow, &result.image);
    } else {
        result.error = errors.message;
    }
    // Reached on both paths, so libjpeg's memory is released whether or not decoding failed.
    jpeg_destroy_decompress(&cinfo);
    return result;
}

// Starts past the two-byte start-of-image marker without checking it. The walk stops at
// end-of-image, at a byte other than 0xFF where a marker should be, or when a length no longer
// fits.
JpegMarkers ReadJpegMarkers(std::span<const std::uint8_t> bytes) {
    JpegMarkers markers;
    std::size_t at = 2;  // after SOI
    while (at + 2 <= bytes.size() && bytes[at] == 0xFF) {
        const int marker = bytes[at + 1];
        if (marker == 0xD9) {
            markers.endOfImage = true;
            break;
        }
        if (at + 4 > bytes.size()) {
            break;
        }
        // Big-endian segment length. It counts its own two bytes but not the marker's, hence the
        // step of 2 + length.
        const std::size_t length = (bytes[at + 2] << 8) | bytes[at + 3];
        // Frame markers are 0xC0 to 0xCF, except 0xC4, 0xC8 and 0xCC; the last one seen is kept.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            markers.frameMarker = marker;
        }
        at += 2 + length;
        // A scan's length covers only its header, so the scan's data is then skipped byte by byte.
        if (marker == 0xDA) {
            ++markers.scans;
            // Entropy-coded data runs to the next marker that is neither a stuffed 0xFF nor a restart.
            while (at + 1 < bytes.size() &&
                   !(bytes[at] == 0xFF && bytes[at + 1] != 0x00 && (bytes[at + 1] < 0xD0 || bytes[at + 1] > 0xD7))) {
                ++at;
            }
        }
    }
    return markers;
}

}  // namespace korv
