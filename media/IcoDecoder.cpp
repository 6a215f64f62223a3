// ICO decoding: the directory entry and the bitmap header are checked against the bytes given before any pixel is read.
#include "media/IcoDecoder.h"

#include <cstddef>
#include <utility>

#include "media/DecodedPicture.h"
#include "media/LittleEndian.h"
#include "media/WindowsBitmap.h"

namespace korv {
namespace {

// The directory header is reserved, type and count, two bytes each; each entry is 16 bytes. Only
// the first entry is read.
constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

DecodedIcon Failure(std::string reason) { return DecodedIcon{RgbImage{}, {}, "ICO: " + std::move(reason)}; }

}  // namespace

DecodedIcon DecodeIco(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kDirectoryHeaderSize + kEntrySize) return Failure("too short for its directory");
    // The reserved field must be 0 and the type 1, which marks an icon directory.
    if (U16(bytes, 0) != 0 || U16(bytes, 2) != 1) return Failure("not an icon directory");
    if (U16(bytes, 4) < 1) return Failure("no image");
    // The first entry's byte size is at offset 8 and its file offset at offset 12 within the
    // entry.
    const std::uint64_t imageSize = U32(bytes, kDirectoryHeaderSize + 8);
    const std::uint64_t imageAt = U32(bytes, kDirectoryHeaderSize + 12);
    // Computed in 64 bits, so the sum cannot wrap. It keeps the subspan below within the bytes.
    if (imageAt + imageSize > bytes.size()) return Failure("image beyond the bytes given");
    if (imageSize < kBitmapInfoHeaderSize) return Failure("image too short for its header");
    const std::span<const std::uint8_t> image = bytes.subspan(imageAt, imageSize);
    if (const std::string_view fault = BitmapInfoHeaderFault(image, 0); !fault.empty()) return Failure(std::string(fault));
    const std::int32_t width = I32(image, 4);
    // The header's height counts the colour rows and the mask rows together, so it must be even
    // and at least 2. For example, 64 means 32 visible rows.
    const std::int32_t doubleHeight = I32(image, 8);
    if (width < 1 || width > kMaxPictureSide || doubleHeight < 2 || doubleHeight > 2 * kMaxPictureSide ||
        doubleHeight % 2 != 0)
        return Failure("size " + std::to_string(width) + " x " + std::to_string(doubleHeight) + " out of range");
    const int height = doubleHeight / 2;
    const std::uint64_t colourBytes = BgrRowStride(width) * static_cast<std::uint64_t>(height);
    // One bit per pixel, with rows padded to 4 bytes. Width 20 gives (20 + 31) / 32 * 4 = 4 bytes.
    const std::uint64_t maskStride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    // The header, the colour rows and then the mask rows must all fit inside the image's own
    // bytes.
    if (kBitmapInfoHeaderSize + colourBytes + maskStride * static_cast<std::uint64_t>(height) > image.size())
        return Failure("pixels beyond the end of the image");

    DecodedIcon icon{ReadBottomUpBgr(image.data() + kBitmapInfoHeaderSize, width, height), {}, {}};
    icon.opaque.resize(static_cast<std::size_t>(width) * height);
    // Mask rows are bottom-up too, the leftmost pixel in the top bit; a set bit is transparent.
    const std::uint8_t* mask = image.data() + kBitmapInfoHeaderSize + colourBytes;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = mask + maskStride * static_cast<std::uint64_t>(height - 1 - y);
        for (int x = 0; x < width; ++x)
            icon.opaque[static_cast<std::size_t>(y) * width + x] = (row[x / 8] & (0x80 >> (x % 8))) == 0;
    }
    return icon;
}

}  // namespace korv
