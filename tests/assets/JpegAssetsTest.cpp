// Every JPEG asset has the fixed encoding (JFIF 1.02, YCbCr 1x1, baseline with restarts or seven
// progressive scans), decodes to its size, and the guide bars come back red.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "media/Assets.h"
#include "tests/assets/JpegProbe.h"

namespace korv {
namespace {

// One expected asset: its name, its decoded size in pixels, and whether it is progressive rather
// than baseline.
struct JpegCase {
    const char* name;
    int width;
    int height;
    bool progressive;
};

// Only the two guide bars, zyk0 and bov0, are progressive; every other asset is baseline.
const JpegCase kJpegs[] = {
    {"main/achtergrond.jpg", 348, 348, false},   {"main/knopsettings.jpg", 68, 18, false},
    {"main/knopinfo.jpg", 68, 18, false},        {"main/knopquit.jpg", 68, 18, false},
    {"main/zyk0.jpg", 1, 10, true},              {"main/bov0.jpg", 10, 2, true},
    {"settings/bg.jpg", 392, 241, false},        {"settings/knop_cancel.jpg", 68, 18, false},
    {"common/knop_ok.jpg", 68, 18, false},       {"info/bg.jpg", 392, 241, false},
    {"win/bg.jpg", 305, 142, false},             {"win/image1.jpg", 106, 142, false},
    {"win/image2.jpg", 107, 142, false},         {"win/image3.jpg", 107, 142, false},
    {"win/image4.jpg", 106, 142, false},         {"win/image5.jpg", 106, 142, false},
};

TEST(JpegAssets, HaveTheFixedEncodingAndDecodeToTheirSize) {
    for (const JpegCase& expected : kJpegs) {
        // All assets share one test, so the trace tags each failure with the asset it came from.
        SCOPED_TRACE(expected.name);
        const std::span<const std::uint8_t> bytes = FindAsset(expected.name);
        // ASSERT ends the test at the first empty asset rather than decoding nothing.
        ASSERT_FALSE(bytes.empty());
        const JpegDecoded decoded = DecodeJpeg(bytes);
        // A failed decode ends the test here, since its header and size would mean nothing.
        ASSERT_EQ(decoded.error, "");
        const JpegHeader& header = decoded.header;
        EXPECT_TRUE(header.jfif);
        EXPECT_EQ(header.jfifMajor, 1);
        EXPECT_EQ(header.jfifMinor, 2);
        EXPECT_EQ(header.components, 3);
        EXPECT_TRUE(header.ycbcr);
        EXPECT_TRUE(header.unsubsampled);
        EXPECT_EQ(header.progressive, expected.progressive);
        EXPECT_EQ(decoded.image.width, expected.width);
        EXPECT_EQ(decoded.image.height, expected.height);

        // The marker walk reads the raw bytes without libjpeg, so the frame type and scan count
        // are checked independently of the decoder.
        const JpegMarkers markers = ReadJpegMarkers(bytes);
        EXPECT_TRUE(markers.endOfImage);
        if (expected.progressive) {
            // 0xC2 is the progressive frame marker, here with seven scans. Baseline uses 0xC0 with
            // one scan and must set a nonzero restart interval.
            EXPECT_EQ(markers.frameMarker, 0xC2);
            EXPECT_EQ(markers.scans, 7);
        } else {
            EXPECT_EQ(markers.frameMarker, 0xC0);
            EXPECT_EQ(markers.scans, 1);
            EXPECT_GT(header.restartInterval, 0u);
        }
    }
}

// Twenty bytes hold at most the start of the headers, so libjpeg must report an error rather than
// return an image.
TEST(JpegAssets, ReportsAFileCutShort) {
    const std::span<const std::uint8_t> bytes = FindAsset("main/knopinfo.jpg");
    EXPECT_NE(DecodeJpeg(bytes.first(20)).error, "");
}

// JPEG is lossy; a few levels either way is what a faithful encode gives back.
constexpr int kTolerance = 12;

// Checks each channel of the pixel at x, y against a 0xRRGGBB value, within kTolerance either way.
// For example, 0xBC0000 gives the wanted values 188, 0, 0.
void ExpectNear(const RgbImage& image, int x, int y, std::uint32_t rgb) {
    const std::uint8_t* p = image.pixel(x, y);
    const int want[3] = {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)};
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(std::abs(p[c] - want[c]), kTolerance) << "pixel " << x << "," << y << " channel " << c
                                                          << " is " << int(p[c]);
    }
}

TEST(JpegAssets, GuideBarsAreBrightRedWithDarkerEnds) {
    // zyk0 is one pixel wide and ten high: rows 0 and 9 are the darker 0xBC0000, and the rows
    // between are 0xF80404.
    const RgbImage row = DecodeJpeg(FindAsset("main/zyk0.jpg")).image;
    ASSERT_EQ(row.height, 10);
    for (int y = 0; y < 10; ++y) {
        ExpectNear(row, 0, y, y == 0 || y == 9 ? 0xBC0000 : 0xF80404);
    }
    // bov0 is ten wide and two high, darker in columns 0 and 9 on both rows.
    const RgbImage column = DecodeJpeg(FindAsset("main/bov0.jpg")).image;
    ASSERT_EQ(column.width, 10);
    ASSERT_EQ(column.height, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 10; ++x) {
            ExpectNear(column, x, y, x == 0 || x == 9 ? 0xBC0000 : 0xF80404);
        }
    }
}

}  // namespace
}  // namespace korv
