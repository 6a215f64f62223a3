// AssetPicture() over the embedded assets: every picture at its size and the right way up; a missing one named.
#include "media/AssetPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "media/Assets.h"

namespace korv {
namespace {

// Holds a width and a height so that one EXPECT_EQ compares both, using the defaulted
// member-by-member ==.
struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};

const std::map<std::string, Size, std::less<>> kPictureSizes = {
    {"main/achtergrond.jpg", {348, 348}}, {"main/knopsettings.jpg", {68, 18}}, {"main/knopinfo.jpg", {68, 18}},
    {"main/knopquit.jpg", {68, 18}},      {"main/zyk0.jpg", {1, 10}},          {"main/bov0.jpg", {10, 2}},
    {"tiles/leeg.bmp", {10, 10}},         {"tiles/vol.bmp", {10, 10}},         {"tiles/punt.bmp", {10, 10}},
    {"settings/bg.jpg", {392, 241}},      {"settings/knop_cancel.jpg", {68, 18}},
    {"common/knop_ok.jpg", {68, 18}},     {"info/bg.jpg", {392, 241}},         {"win/bg.jpg", {305, 142}},
    {"win/image1.jpg", {106, 142}},       {"win/image2.jpg", {107, 142}},      {"win/image3.jpg", {107, 142}},
    {"win/image4.jpg", {106, 142}},       {"win/image5.jpg", {106, 142}},
};

// Packs the pixel's three bytes as 0xRRGGBB, with the first byte on top, so that an expected
// colour reads as one hex literal. p[0] is widened to 32 bits before the shift by 16.
std::uint32_t Rgb(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return std::uint32_t{p[0]} << 16 | p[1] << 8 | p[2];
}

// Checks both directions. Every listed picture must decode to its listed size, and every embedded
// picture asset must be listed.
TEST(EmbeddedPictures, EveryPictureDecodesToItsListedSize) {
    for (const auto& [name, size] : kPictureSizes) {
        const RgbImage image = AssetPicture(name);
        EXPECT_EQ((Size{image.width, image.height}), size) << name;
        // Requires three bytes per pixel and no padding, e.g. a 10x10 tile must give 300 bytes.
        EXPECT_EQ(image.rgb.size(), static_cast<std::size_t>(size.width) * size.height * 3) << name;
    }
    for (const Asset& asset : AllAssets()) {
        if (asset.name.ends_with(".jpg") || asset.name.ends_with(".bmp")) {
            EXPECT_TRUE(kPictureSizes.contains(asset.name)) << "picture without a listed size: " << asset.name;
        }
    }
}

// Reading a 10-row tile upside down maps row y to row 9 - y. So rows 4 and 5 trade places, as do
// rows 0 and 9, and the checks pick exactly those rows. A swap of the first and third channel only
// shows on non-grey pixels, which is why the second tile's coloured pixels are also checked.
TEST(EmbeddedPictures, TilesComeOutTheRightWayUpInRgbOrder) {
    const RgbImage dot = AssetPicture("tiles/punt.bmp");
    ASSERT_FALSE(dot.empty());
    EXPECT_EQ(Rgb(dot, 4, 4), 0x9F9F9Fu);
    EXPECT_EQ(Rgb(dot, 5, 4), 0x262626u);
    EXPECT_EQ(Rgb(dot, 4, 5), 0x606060u);
    EXPECT_EQ(Rgb(dot, 5, 5), 0x000000u);
    const RgbImage full = AssetPicture("tiles/vol.bmp");
    ASSERT_FALSE(full.empty());
    EXPECT_EQ(Rgb(full, 0, 0), 0x52437Au);
    EXPECT_EQ(Rgb(full, 0, 9), 0x221C33u);
    EXPECT_EQ(Rgb(full, 9, 9), 0x000000u);
}

// Two names are tried: one that has no asset, and a .wav name that is not a picture. Each must
// give an empty image and exactly one line on stderr that contains the name.
TEST(EmbeddedPictures, MissingOrUndecodableAssetLogsOneLineNamingItAndIsEmpty) {
    for (const char* name : {"main/nosuch.jpg", "sounds/snd01.wav"}) {
        testing::internal::CaptureStderr();
        const RgbImage image = AssetPicture(name);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(image.empty()) << name;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_NE(log.find(name), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace korv
