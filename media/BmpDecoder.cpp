// BMP decoding: header fields are checked against the bytes given before any pixel is read.
#include "media/BmpDecoder.h"

#include <cstddef>
#include <string>
#include <utility>

#include "media/LittleEndian.h"
#include "media/WindowsBitmap.h"

namespace korv {
namespace {

// The 14-byte file header holds the "BM" signature, the file size at offset 2 and the pixel offset
// at offset 10; the information header follows it.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kHeadersSize = kFileHeaderSize + kBitmapInfoHeaderSize;

DecodedPicture Failure(std::string reason) {
    return DecodedPicture{RgbImage{}, "BMP: " + std::move(reason)};
}

}  // namespace

DecodedPicture DecodeBmp(std::span<const std::uint8_t> bytes) {
    // Checked before any field is read, so reads at offsets up to 37 (width 18, height 22, image
    // size 34) stay inside the two headers.
    if (bytes.size() < kHeadersSize) return Failure("too short for its headers");
    if (bytes[0] != 'B' || bytes[1] != 'M') return Failure("no BM signature");
    // Widened to 64 bits so that sums such as pixelOffset + pixelBytes cannot wrap around and pass
    // a check.
    const std::uint64_t fileSize = U32(bytes, 2);
    const std::uint64_t pixelOffset = U32(bytes, 10);
    if (const std::string_view fault = BitmapInfoHeaderFault(bytes, kFileHeaderSize); !fault.empty())
        return Failure(std::string(fault));
    const std::int32_t width = I32(bytes, 18);
    const std::int32_t height = I32(bytes, 22);
    const std::uint64_t declaredImageSize = U32(bytes, 34);

    // A negative height would mean top-down rows, which the game's bitmaps never use.
    if (width < 1 || width > kMaxPictureSide || height < 1 || height > kMaxPictureSide)
        return Failure("size " + std::to_string(width) + " x " + std::to_string(height) + " out of range");
    // For example, width 10 gives 30 bytes per row, padded to 32; with height 5 that is 160 bytes.
    const std::uint64_t pixelBytes = BgrRowStride(width) * static_cast<std::uint64_t>(height);
    if (fileSize > bytes.size()) return Failure("file size beyond the bytes given");
    if (pixelOffset < kHeadersSize) return Failure("pixels overlap the headers");
    // A declared size of zero is accepted and then checked only through the row arithmetic.
    if (declaredImageSize != 0 && declaredImageSize < pixelBytes) return Failure("image size too small");
    // fileSize is already no larger than the bytes given, so passing both checks keeps every pixel
    // read inside the span.
    if (pixelOffset + pixelBytes > fileSize || pixelOffset + declaredImageSize > fileSize)
        return Failure("pixels beyond the end of the file");

    // The checks above meet ReadBottomUpBgr's precondition that height padded rows follow the
    // offset.
    return DecodedPicture{ReadBottomUpBgr(bytes.data() + pixelOffset, width, height), {}};
}

}  // namespace korv
