// BmpDecoder: pixels, row order and padding of real layouts; corrupt and cut-off files refused.
#include "media/BmpDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "tests/media/PutLittleEndian.h"

namespace korv {
namespace {

using test::PutU16;
using test::PutU32;
using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

// Gives each pixel a colour derived from its coordinates, so a misplaced row or swapped channel
// shows. For example, (2,1) gives {81, 52, 12}. Values wrap past 255 only for x above 6, and the
// widths used here stay at 4 or below.
Rgb PixelAt(int x, int y) {
    return {static_cast<std::uint8_t>(40 * x + 1), static_cast<std::uint8_t>(50 * y + 2),
            static_cast<std::uint8_t>(x + 7 * y + 3)};
}

// A 24-bit BI_RGB file as Windows writes it: bottom-up BGR rows padded to 4 bytes.
Bytes MakeBmp(int width, int height) {
    // Each row is padded up to a multiple of 4 bytes. Width 1 needs 3 bytes and gets a stride of
    // 4; width 3 needs 9 and gets 12; width 4 needs exactly 12.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    // 54 bytes covers the 14-byte file header and the 40-byte info header. The vector starts
    // zeroed, so padding bytes and the compression field at offset 30 stay 0.
    Bytes b(54 + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    // Field offsets used by the spoil cases below: file size at 2, pixel offset at 10, header size
    // at 14, width at 18, height at 22, planes at 26, bits per pixel at 28, image size at 34. A
    // positive height means the rows are stored bottom-up.
    PutU32(b, 2, static_cast<std::uint32_t>(b.size()));
    PutU32(b, 10, 54);
    PutU32(b, 14, 40);
    PutU32(b, 18, static_cast<std::uint32_t>(width));
    PutU32(b, 22, static_cast<std::uint32_t>(height));
    PutU16(b, 26, 1);
    PutU16(b, 28, 24);
    PutU32(b, 34, static_cast<std::uint32_t>(stride * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb p = PixelAt(x, y);
            // Image row y is stored at file row height - 1 - y, and its bytes go in reversed order
            // as BGR.
            std::uint8_t* bgr = b.data() + 54 + stride * (height - 1 - y) + 3 * x;
            bgr[0] = p[2];
            bgr[1] = p[1];
            bgr[2] = p[0];
        }
    return b;
}

// Widths 1 to 4 need 3, 6, 9 and 12 bytes per row, padded by 1, 2, 3 and 0 bytes. Together they
// cover every padding amount.
TEST(BmpDecoder, DecodesEveryRowPadding) {
    // A 10x10 image has a stride of 32, so the file is 54 + 320 = 374 bytes.
    EXPECT_EQ(MakeBmp(10, 10).size(), 374u);  // the size of a game tile
    for (int width = 1; width <= 4; ++width) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        const DecodedPicture picture = DecodeBmp(MakeBmp(width, 3));
        ASSERT_TRUE(picture.ok()) << picture.error;
        ASSERT_EQ(picture.image.width, width);
        ASSERT_EQ(picture.image.height, 3);
        ASSERT_EQ(picture.image.rgb.size(), static_cast<std::size_t>(width) * 3 * 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = picture.image.pixel(x, y);
                EXPECT_EQ((Rgb{p[0], p[1], p[2]}), PixelAt(x, y)) << x << "," << y;
            }
    }
}

TEST(BmpDecoder, RefusesCorruptHeaders) {
    const Bytes good = MakeBmp(3, 2);  // stride 12, 24 pixel bytes, 78 bytes in all
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Each case changes one field of the valid 3x2 file. File size 79 is one past the buffer and
    // 77 cuts the last byte. Offset 56 leaves 22 bytes for 24 pixel bytes. Width 5 needs a stride
    // of 16, i.e. 32 bytes. Height 3 needs 36 bytes. Image size 23 is one byte short of two
    // 12-byte rows. Image size 28 ends at 82, past the 78-byte file.
    const Case cases[] = {
        {"signature", [](Bytes& b) { b[1] = 'A'; }},
        {"file size beyond the buffer", [](Bytes& b) { PutU32(b, 2, 79); }},
        {"file size cutting the pixels", [](Bytes& b) { PutU32(b, 2, 77); }},
        {"pixels inside the headers", [](Bytes& b) { PutU32(b, 10, 53); }},
        {"pixels beyond the end", [](Bytes& b) { PutU32(b, 10, 56); }},
        {"pixel offset far out", [](Bytes& b) { PutU32(b, 10, 0xFFFFFFF0u); }},
        {"12-byte core header", [](Bytes& b) { PutU32(b, 14, 12); }},
        {"124-byte v5 header", [](Bytes& b) { PutU32(b, 14, 124); }},
        {"zero width", [](Bytes& b) { PutU32(b, 18, 0); }},
        {"negative width", [](Bytes& b) { PutU32(b, 18, 0xFFFFFFFFu); }},
        {"width wider than the data", [](Bytes& b) { PutU32(b, 18, 5); }},
        {"absurd width", [](Bytes& b) { PutU32(b, 18, 0x7FFFFFFFu); }},
        {"zero height", [](Bytes& b) { PutU32(b, 22, 0); }},
        {"top-down rows", [](Bytes& b) { PutU32(b, 22, static_cast<std::uint32_t>(-2)); }},
        {"taller than the data", [](Bytes& b) { PutU32(b, 22, 3); }},
        {"two planes", [](Bytes& b) { PutU16(b, 26, 2); }},
        {"8 bits per pixel", [](Bytes& b) { PutU16(b, 28, 8); }},
        {"32 bits per pixel", [](Bytes& b) { PutU16(b, 28, 32); }},
        {"RLE8", [](Bytes& b) { PutU32(b, 30, 1); }},
        {"bit fields", [](Bytes& b) { PutU32(b, 30, 3); }},
        {"image size short of the rows", [](Bytes& b) { PutU32(b, 34, 23); }},
        {"image size beyond the file", [](Bytes& b) { PutU32(b, 34, 28); }},
    };
    // Each case starts from a fresh copy, so changes never pile up. A refusal must also leave the
    // image empty, not only report failure.
    for (const Case& c : cases) {
        Bytes file = good;
        c.spoil(file);
        const DecodedPicture picture = DecodeBmp(file);
        EXPECT_FALSE(picture.ok()) << c.what;
        EXPECT_TRUE(picture.image.empty()) << c.what;
    }
}

// Every prefix from 0 to 77 bytes must be refused. The last bytes of the file are the top row's 3
// padding bytes, so even the shortest cuts remove only padding and must still fail.
TEST(BmpDecoder, RefusesEveryTruncation) {
    const Bytes file = MakeBmp(3, 2);
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(DecodeBmp(std::span(file).first(length)).ok()) << length << " bytes";
}

}  // namespace
}  // namespace korv
