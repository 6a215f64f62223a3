// JPEG decoding through libjpeg's IJG interface, with errors turned into results instead of exit().
#include "media/JpegDecoder.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <string>

#include <jpeglib.h>

namespace korv {
namespace {

// Everything the library touches lives here, in the caller's frame, so nothing local to the
// function holding the setjmp is changed between setjmp and longjmp.
struct JpegSession {
    jpeg_decompress_struct decompressor{};
    jpeg_error_mgr errors{};
    std::jmp_buf escape{};
    char message[JMSG_LENGTH_MAX] = {};
};

JpegSession& SessionOf(j_common_ptr info) {
    return *static_cast<JpegSession*>(info->client_data);
}

[[noreturn]] void EscapeWithMessage(j_common_ptr info) {
    JpegSession& session = SessionOf(info);
    (*info->err->format_message)(info, session.message);
    std::longjmp(session.escape, 1);
}

// Level -1 is a corrupt-data warning, after which the library would go on with made-up data.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) EscapeWithMessage(info);
}

// Holds no objects with destructors, so the longjmp back into it skips none.
bool Decompress(JpegSession& session, std::span<const std::uint8_t> bytes, RgbImage& out,
                std::string& error) {
    jpeg_decompress_struct& d = session.decompressor;
    if (setjmp(session.escape)) {
        jpeg_destroy_decompress(&d);
        error = session.message;
        return false;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d, TRUE);
    if (d.image_width > static_cast<JDIMENSION>(kMaxPictureSide) ||
        d.image_height > static_cast<JDIMENSION>(kMaxPictureSide)) {
        error = "picture of " + std::to_string(d.image_width) + " x " + std::to_string(d.image_height) +
                " pixels is beyond the limit";
        jpeg_destroy_decompress(&d);
        return false;
    }
    d.out_color_space = JCS_RGB;
    jpeg_start_decompress(&d);

    const std::size_t stride = static_cast<std::size_t>(d.output_width) * 3;
    out.width = static_cast<int>(d.output_width);
    out.height = static_cast<int>(d.output_height);
    out.rgb.resize(stride * d.output_height);
    while (d.output_scanline < d.output_height) {
        JSAMPROW row = out.rgb.data() + stride * d.output_scanline;
        jpeg_read_scanlines(&d, &row, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    return true;
}

}  // namespace

DecodedPicture DecodeJpeg(std::span<const std::uint8_t> bytes) {
    DecodedPicture result;
    JpegSession session;
    session.decompressor.err = jpeg_std_error(&session.errors);
    session.decompressor.client_data = &session;  // kept by jpeg_create_decompress
    session.errors.error_exit = EscapeWithMessage;
    session.errors.emit_message = OnMessage;
    if (!Decompress(session, bytes, result.image, result.error)) result.image = RgbImage{};
    return result;
}

}  // namespace korv
