// Writes the icon directory, the image's bitmap header, its colour rows and its AND mask.
#include "tools/assetgen/IcoFile.h"

#include "tools/assetgen/BmpFile.h"
#include "tools/assetgen/ByteWriter.h"

namespace korv {
namespace {

constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

}  // namespace

std::vector<std::uint8_t> EncodeIco(const RgbImage& image, const std::vector<bool>& opaque) {
    // Transparent pixels are black in the colour rows, so that the AND/XOR pair leaves the screen as it is.
    RgbImage colour = image;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!opaque[static_cast<std::size_t>(y) * image.width + x]) {
                std::uint8_t* p = colour.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
                p[0] = p[1] = p[2] = 0;
            }
        }
    }
    const std::uint32_t colourBytes = ((static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u) * image.height;
    const std::uint32_t maskRowBytes = ((static_cast<std::uint32_t>(image.width) + 31) / 32) * 4;
    const std::uint32_t maskBytes = maskRowBytes * image.height;
    const std::uint32_t imageBytes = kInfoHeaderSize + colourBytes + maskBytes;

    ByteWriter out;
    out.u16(0);  // reserved
    out.u16(1);  // icon
    out.u16(1);  // one image
    out.u8(static_cast<std::uint8_t>(image.width));
    out.u8(static_cast<std::uint8_t>(image.height));
    out.u8(0);  // no palette
    out.u8(0);
    out.u16(1);  // planes
    out.u16(24);
    out.u32(imageBytes);
    out.u32(kDirectorySize);

    out.u32(kInfoHeaderSize);
    out.i32(image.width);
    out.i32(image.height * 2);  // colour rows and mask rows together
    out.u16(1);
    out.u16(24);
    out.u32(0);  // BI_RGB
    out.u32(colourBytes + maskBytes);
    out.i32(0);
    out.i32(0);
    out.u32(0);
    out.u32(0);
    std::vector<std::uint8_t> bytes = out.take();
    AppendBottomUpBgr(bytes, colour);

    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRowBytes, 0);
        for (int x = 0; x < image.width; ++x) {
            if (!opaque[static_cast<std::size_t>(y) * image.width + x]) {
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

}  // namespace korv
