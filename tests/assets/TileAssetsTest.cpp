// The three cell tiles: 374-byte 24-bit bottom-up bitmaps whose pixels are exactly the stated ones.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "media/Assets.h"
#include "media/LittleEndian.h"

namespace korv {
namespace {

constexpr int kSize = 10;
constexpr std::size_t kRowBytes = 32;  // 30 bytes of pixels padded to a multiple of 4
constexpr std::size_t kPixelsAt = 54;

// Reads the tile straight from its file: rows are stored bottom row first, each pixel as B, G, R.
std::uint32_t Pixel(std::span<const std::uint8_t> bmp, int x, int y) {
    const std::size_t at = kPixelsAt + static_cast<std::size_t>(kSize - 1 - y) * kRowBytes + static_cast<std::size_t>(x) * 3;
    return (bmp[at + 2] << 16) | (bmp[at + 1] << 8) | bmp[at];
}

int Channel(std::uint32_t rgb, int shift) { return static_cast<int>((rgb >> shift) & 0xFF); }

class TileAssets : public testing::TestWithParam<const char*> {};

TEST_P(TileAssets, HaveTheBitmapLayout) {
    const std::span<const std::uint8_t> bmp = FindAsset(GetParam());
    ASSERT_EQ(bmp.size(), 374u);
    EXPECT_EQ(TagAt(bmp, 0, 2), "BM");
    EXPECT_EQ(U32(bmp, 2), 374u);   // file size
    EXPECT_EQ(U32(bmp, 6), 0u);     // reserved
    EXPECT_EQ(U32(bmp, 10), 54u);   // pixels follow both headers
    EXPECT_EQ(U32(bmp, 14), 40u);   // information header size
    EXPECT_EQ(I32(bmp, 18), 10);    // width
    EXPECT_EQ(I32(bmp, 22), 10);    // height, positive: bottom-up
    EXPECT_EQ(U16(bmp, 26), 1u);    // planes
    EXPECT_EQ(U16(bmp, 28), 24u);   // bits per pixel
    EXPECT_EQ(U32(bmp, 30), 0u);    // uncompressed
    EXPECT_EQ(U32(bmp, 34), 320u);  // pixel bytes
    EXPECT_EQ(U32(bmp, 46), 0u);    // no palette
    for (int row = 0; row < kSize; ++row) {
        EXPECT_EQ(bmp[kPixelsAt + row * kRowBytes + 30], 0) << "padding of row " << row;
        EXPECT_EQ(bmp[kPixelsAt + row * kRowBytes + 31], 0) << "padding of row " << row;
    }
}

INSTANTIATE_TEST_SUITE_P(AllTiles, TileAssets, testing::Values("tiles/leeg.bmp", "tiles/vol.bmp", "tiles/punt.bmp"));

TEST(TilePixels, EmptyTileIsAllWhite) {
    const std::span<const std::uint8_t> bmp = FindAsset("tiles/leeg.bmp");
    ASSERT_EQ(bmp.size(), 374u);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            EXPECT_EQ(Pixel(bmp, x, y), 0xFFFFFFu) << x << "," << y;
        }
    }
}

TEST(TilePixels, FullTileShadesFromItsEdgesToBlackInTheCorner) {
    constexpr std::array<std::uint32_t, kSize> top = {0x52437A, 0x52437A, 0x52437A, 0x514278, 0x4E4074,
                                                      0x4B3D70, 0x473A6A, 0x433663, 0x3E335D, 0x3A2F56};
    constexpr std::array<std::uint32_t, kSize> left = {0x52437A, 0x52437A, 0x514278, 0x4C3F72, 0x473A6A,
                                                       0x413560, 0x392F56, 0x33294A, 0x2B233F, 0x221C33};
    const std::span<const std::uint8_t> bmp = FindAsset("tiles/vol.bmp");
    ASSERT_EQ(bmp.size(), 374u);
    for (int i = 0; i < kSize; ++i) {
        EXPECT_EQ(Pixel(bmp, i, 0), top[i]) << "top row x " << i;
        EXPECT_EQ(Pixel(bmp, 0, i), left[i]) << "left column y " << i;
    }
    EXPECT_EQ(Pixel(bmp, 9, 9), 0x000000u);
    // No channel ever brightens going right or down.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            for (int shift : {16, 8, 0}) {
                const int here = Channel(Pixel(bmp, x, y), shift);
                if (x > 0) {
                    EXPECT_LE(here, Channel(Pixel(bmp, x - 1, y), shift)) << x << "," << y;
                }
                if (y > 0) {
                    EXPECT_LE(here, Channel(Pixel(bmp, x, y - 1), shift)) << x << "," << y;
                }
            }
        }
    }
    // The interior really is shaded, darker than the edges it starts from.
    EXPECT_LT(Channel(Pixel(bmp, 5, 5), 16), Channel(Pixel(bmp, 5, 0), 16));
    EXPECT_LT(Channel(Pixel(bmp, 8, 8), 0), Channel(Pixel(bmp, 8, 0), 0));
}

TEST(TilePixels, DotTileHasItsDarkSquareOnWhite) {
    const std::span<const std::uint8_t> bmp = FindAsset("tiles/punt.bmp");
    ASSERT_EQ(bmp.size(), 374u);
    EXPECT_EQ(Pixel(bmp, 4, 4), 0x9F9F9Fu);
    EXPECT_EQ(Pixel(bmp, 5, 4), 0x262626u);
    EXPECT_EQ(Pixel(bmp, 4, 5), 0x606060u);
    EXPECT_EQ(Pixel(bmp, 5, 5), 0x000000u);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if ((x == 4 || x == 5) && (y == 4 || y == 5)) {
                continue;
            }
            const std::uint32_t p = Pixel(bmp, x, y);
            for (int shift : {16, 8, 0}) {
                EXPECT_GE(Channel(p, shift), 0xFA) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace korv
