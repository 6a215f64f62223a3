// The program icon: one 32 x 32 image in 24-bit colour with a 1-bit mask, the emblem opaque and the corners clear.
#include <gtest/gtest.h>

#include "media/Assets.h"
#include "media/LittleEndian.h"

namespace korv {
namespace {

constexpr std::size_t kImageAt = 22;  // after the 6-byte directory header and its one 16-byte entry
constexpr std::size_t kColourRowBytes = 96;
constexpr std::size_t kMaskRowBytes = 4;
constexpr std::size_t kImageBytes = 40 + 32 * kColourRowBytes + 32 * kMaskRowBytes;

// Mask bits are stored bottom row first, most significant bit leftmost; a set bit is transparent.
bool Transparent(std::span<const std::uint8_t> ico, int x, int y) {
    const std::size_t row = kImageAt + 40 + 32 * kColourRowBytes + static_cast<std::size_t>(31 - y) * kMaskRowBytes;
    return (ico[row + x / 8] & (0x80 >> (x % 8))) != 0;
}

TEST(IconAsset, HoldsOne32By32TrueColourImageWithMask) {
    const std::span<const std::uint8_t> ico = FindAsset("icon/mainicon.ico");
    ASSERT_EQ(ico.size(), kImageAt + kImageBytes);
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u);  // icon, not cursor
    EXPECT_EQ(U16(ico, 4), 1u);  // one image
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    EXPECT_EQ(ico[8], 0);  // no palette
    EXPECT_EQ(U16(ico, 10), 1u);
    EXPECT_EQ(U16(ico, 12), 24u);
    EXPECT_EQ(U32(ico, 14), kImageBytes);
    EXPECT_EQ(U32(ico, 18), kImageAt);

    EXPECT_EQ(U32(ico, kImageAt), 40u);
    EXPECT_EQ(I32(ico, kImageAt + 4), 32);
    EXPECT_EQ(I32(ico, kImageAt + 8), 64);  // colour rows and mask rows together
    EXPECT_EQ(U16(ico, kImageAt + 12), 1u);
    EXPECT_EQ(U16(ico, kImageAt + 14), 24u);
    EXPECT_EQ(U32(ico, kImageAt + 16), 0u);
}

TEST(IconAsset, EmblemIsOpaqueAndLightBrownWithClearCorners) {
    const std::span<const std::uint8_t> ico = FindAsset("icon/mainicon.ico");
    ASSERT_EQ(ico.size(), kImageAt + kImageBytes);
    for (int corner : {0, 31}) {
        EXPECT_TRUE(Transparent(ico, corner, 0));
        EXPECT_TRUE(Transparent(ico, corner, 31));
    }
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            opaque += Transparent(ico, x, y) ? 0 : 1;
        }
    }
    EXPECT_GT(opaque, 32 * 32 / 2);
    EXPECT_FALSE(Transparent(ico, 16, 16));
    // A pixel of the rim, left of centre: brown means red over green over blue.
    const std::size_t rim = kImageAt + 40 + 15 * kColourRowBytes + 4 * 3;  // x 4, y 16 (stored row 15)
    EXPECT_FALSE(Transparent(ico, 4, 16));
    EXPECT_GT(ico[rim + 2], ico[rim + 1]);
    EXPECT_GT(ico[rim + 1], ico[rim]);
}

}  // namespace
}  // namespace korv
