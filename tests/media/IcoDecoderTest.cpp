// IcoDecoder: colour and mask rows of a small icon, padding of both; corrupt and cut-off files refused.
#include "media/IcoDecoder.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "media/LittleEndian.h"
#include "tests/media/PutLittleEndian.h"

namespace korv {
namespace {

using test::PutU16;
using test::PutU32;
using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

// The single image's data starts after the 6-byte icon header and one 16-byte directory entry,
// i.e. at offset 22.
constexpr std::size_t kImageAt = 22;

// Gives each pixel a distinct colour from its coordinates. For example, (1,2) gives {35, 121, 21}.
Rgb PixelAt(int x, int y) {
    return {static_cast<std::uint8_t>(30 * x + 5), static_cast<std::uint8_t>(60 * y + 1),
            static_cast<std::uint8_t>(x + 9 * y + 2)};
}

// Transparent along a diagonal band, so that a mask read from the wrong row or bit shows.
bool OpaqueAt(int x, int y) { return (x + 2 * y) % 3 != 0; }

// One image as Windows writes it: directory, 40-byte header with twice the height, bottom-up BGR rows
// padded to 4 bytes, then bottom-up mask rows padded to 4 bytes.
Bytes MakeIco(int width, int height) {
    // The colour rows are padded to 4 bytes as in a BMP. The mask takes 1 bit per pixel, padded to
    // a whole 32-bit word: widths 1 to 32 take 4 bytes and 33 takes 8.
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    const std::size_t maskStride = (width + 31) / 32 * 4;
    // The image block is the 40-byte header, then the colour rows, then the mask rows. For 3x2
    // that is 40 + 24 + 8 = 72 bytes, making a 94-byte file.
    const std::size_t imageBytes = 40 + stride * height + maskStride * height;
    Bytes b(kImageAt + imageBytes, 0);
    // Directory fields: type 1 at offset 2, image count at 4, width and height bytes at 6 and 7,
    // planes at 10, bit count at 12, image size at 14, image offset at 18.
    PutU16(b, 2, 1);
    PutU16(b, 4, 1);
    b[6] = static_cast<std::uint8_t>(width);
    b[7] = static_cast<std::uint8_t>(height);
    PutU16(b, 10, 1);
    PutU16(b, 12, 24);
    PutU32(b, 14, static_cast<std::uint32_t>(imageBytes));
    PutU32(b, 18, kImageAt);
    PutU32(b, kImageAt, 40);
    PutU32(b, kImageAt + 4, static_cast<std::uint32_t>(width));
    // The info header's height covers the colour rows plus the mask rows, so it is twice the real
    // height. The decoder must halve it.
    PutU32(b, kImageAt + 8, static_cast<std::uint32_t>(2 * height));
    PutU16(b, kImageAt + 12, 1);
    PutU16(b, kImageAt + 14, 24);
    const std::size_t colourAt = kImageAt + 40;
    const std::size_t maskAt = colourAt + stride * height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb p = PixelAt(x, y);
            std::uint8_t* bgr = b.data() + colourAt + stride * (height - 1 - y) + 3 * x;
            bgr[0] = p[2];
            bgr[1] = p[1];
            bgr[2] = p[0];
            // A set mask bit marks a pixel as transparent. Bits run from the most significant bit
            // of each byte, and mask rows are bottom-up like the colour rows.
            if (!OpaqueAt(x, y)) b[maskAt + maskStride * (height - 1 - y) + x / 8] |= 0x80 >> (x % 8);
        }
    return b;
}

TEST(IcoDecoder, ReadsColourAndMaskOfEveryRowPadding) {
    // Colour rows of widths 1, 3, 9 and 33 are padded by 1, 3, 1 and 1 bytes. For the mask, width
    // 9 crosses into a second byte and width 33 into a second 32-bit word.
    for (const int width : {1, 3, 9, 33}) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        const DecodedIcon icon = DecodeIco(MakeIco(width, 4));
        ASSERT_TRUE(icon.ok()) << icon.error;
        ASSERT_EQ(icon.colour.width, width);
        ASSERT_EQ(icon.colour.height, 4);
        // opaque holds one flag per pixel, in row-major order with the top row first.
        ASSERT_EQ(icon.opaque.size(), static_cast<std::size_t>(width) * 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* p = icon.colour.pixel(x, y);
                EXPECT_EQ((Rgb{p[0], p[1], p[2]}), PixelAt(x, y)) << x << "," << y;
                EXPECT_EQ(icon.opaque[static_cast<std::size_t>(y) * width + x], OpaqueAt(x, y)) << x << "," << y;
            }
    }
}

TEST(IcoDecoder, RefusesCorruptHeaders) {
    const Bytes good = MakeIco(3, 2);
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    // Each case changes one field of the valid 3x2 icon. "Image beyond the file" sets the image
    // size to the whole file length, so offset plus size overruns. The mask case comes up one byte
    // short. Heights 6 and 3 claim 3 rows or an odd total where the data holds 2 rows of colour
    // plus 2 of mask, and -4 claims top-down rows.
    const Case cases[] = {
        {"reserved field set", [](Bytes& b) { PutU16(b, 0, 1); }},
        {"a cursor", [](Bytes& b) { PutU16(b, 2, 2); }},
        {"no image", [](Bytes& b) { PutU16(b, 4, 0); }},
        {"image beyond the file", [](Bytes& b) { PutU32(b, 14, static_cast<std::uint32_t>(b.size())); }},
        {"image offset far out", [](Bytes& b) { PutU32(b, 18, 0xFFFFFFF0u); }},
        {"image shorter than its header", [](Bytes& b) { PutU32(b, 14, 39); }},
        {"image cutting the mask", [](Bytes& b) { PutU32(b, 14, U32(b, 14) - 1); }},
        {"a PNG image", [](Bytes& b) { PutU32(b, kImageAt, 0x474E5089u); }},
        {"12-byte core header", [](Bytes& b) { PutU32(b, kImageAt, 12); }},
        {"zero width", [](Bytes& b) { PutU32(b, kImageAt + 4, 0); }},
        {"negative width", [](Bytes& b) { PutU32(b, kImageAt + 4, 0xFFFFFFFFu); }},
        {"wider than the data", [](Bytes& b) { PutU32(b, kImageAt + 4, 5); }},
        {"taller than the data", [](Bytes& b) { PutU32(b, kImageAt + 8, 6); }},
        {"odd height", [](Bytes& b) { PutU32(b, kImageAt + 8, 3); }},
        {"top-down rows", [](Bytes& b) { PutU32(b, kImageAt + 8, static_cast<std::uint32_t>(-4)); }},
        {"absurd height", [](Bytes& b) { PutU32(b, kImageAt + 8, 0x7FFFFFFEu); }},
        {"two planes", [](Bytes& b) { PutU16(b, kImageAt + 12, 2); }},
        {"32 bits per pixel", [](Bytes& b) { PutU16(b, kImageAt + 14, 32); }},
        {"RLE8", [](Bytes& b) { PutU32(b, kImageAt + 16, 1); }},
    };
    // Each case starts from a fresh copy. A refusal must leave the colour image empty as well as
    // report failure.
    for (const Case& c : cases) {
        Bytes file = good;
        c.spoil(file);
        const DecodedIcon icon = DecodeIco(file);
        EXPECT_FALSE(icon.ok()) << c.what;
        EXPECT_TRUE(icon.colour.empty()) << c.what;
    }
}

// Every prefix shorter than the whole file, including the empty one, must be refused.
TEST(IcoDecoder, RefusesEveryTruncation) {
    const Bytes file = MakeIco(3, 2);
    for (std::size_t length = 0; length < file.size(); ++length)
        EXPECT_FALSE(DecodeIco(std::span(file).first(length)).ok()) << length << " bytes";
}

}  // namespace
}  // namespace korv
