// Writes the file header, the information header and the BGR rows of a 24-bit bitmap.
#include "tools/assetgen/BmpFile.h"

#include "tools/assetgen/ByteWriter.h"

namespace korv {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Rounds three bytes per pixel up to a multiple of four: width 5 gives 15, then (15 + 3) & ~3 =
// 16.
std::uint32_t PaddedRowSize(int width) { return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u; }

}  // namespace

void AppendBottomUpBgr(std::vector<std::uint8_t>& out, const RgbImage& image) {
    const std::uint32_t rowSize = PaddedRowSize(image.width);
    // Last image row first, as the positive height written in the header declares.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            // Bytes go out as blue, green, red, the reverse of the RGB order read.
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        // Zero bytes from the end of the pixel data up to the padded size; width 5 adds one.
        for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < rowSize; ++pad) {
            out.push_back(0);
        }
    }
}

std::vector<std::uint8_t> EncodeBmp24(const RgbImage& image) {
    const std::uint32_t pixelBytes = PaddedRowSize(image.width) * static_cast<std::uint32_t>(image.height);
    ByteWriter header;
    header.tag("BM");
    header.u32(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
    header.u32(0);  // reserved
    // Pixels start straight after the two headers, 54 bytes in, as no palette follows.
    header.u32(kFileHeaderSize + kInfoHeaderSize);
    header.u32(kInfoHeaderSize);
    header.i32(image.width);
    header.i32(image.height);  // positive: bottom-up
    header.u16(1);             // planes
    header.u16(24);
    header.u32(0);  // BI_RGB
    header.u32(pixelBytes);
    header.i32(kPixelsPerMetre);
    header.i32(kPixelsPerMetre);
    header.u32(0);  // palette colours
    header.u32(0);  // important colours
    // The pixel block is appended to the header buffer, so its size must match pixelBytes above.
    std::vector<std::uint8_t> bytes = header.take();
    AppendBottomUpBgr(bytes, image);
    return bytes;
}

}  // namespace korv
