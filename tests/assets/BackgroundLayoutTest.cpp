// The backgrounds line up with the controls that stand on them: the board grid and clue panels of the
// main window, the dark ground under white captions, and the pale and white fields of the info window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/BoardGeometry.h"
#include "media/Assets.h"
#include "tests/assets/JpegProbe.h"

namespace korv {
namespace {

enum class Look { White, Pale, MidGrey, DarkGrey, Dark };

const char* Name(Look look) {
    switch (look) {
        case Look::White: return "white";
        case Look::Pale: return "pale";
        case Look::MidGrey: return "mid-grey";
        case Look::DarkGrey: return "dark grey";
        case Look::Dark: return "dark";
    }
    return "?";
}

bool Matches(const std::uint8_t* p, Look look) {
    const int low = std::min({p[0], p[1], p[2]});
    const int high = std::max({p[0], p[1], p[2]});
    switch (look) {
        case Look::White: return low >= 228;
        case Look::Pale: return low >= 165;
        case Look::MidGrey: return low >= 0x80 - 28 && high <= 0x80 + 28 && high - low <= 12;
        case Look::DarkGrey: return low >= 0x40 - 28 && high <= 0x40 + 28 && high - low <= 12;
        case Look::Dark: return high <= 90;
    }
    return false;
}

// Every pixel of the inclusive rectangle must have the look.
struct Region {
    int x0, y0, x1, y1;
    Look look;
};

void ExpectRegions(const char* asset, const std::vector<Region>& regions) {
    const JpegDecoded decoded = DecodeJpeg(FindAsset(asset));
    ASSERT_EQ(decoded.error, "") << asset;
    for (const Region& region : regions) {
        int misses = 0;
        for (int y = region.y0; y <= region.y1; ++y) {
            for (int x = region.x0; x <= region.x1; ++x) {
                const std::uint8_t* p = decoded.image.pixel(x, y);
                if (!Matches(p, region.look) && ++misses <= 3) {
                    ADD_FAILURE() << asset << " pixel " << x << "," << y << " should be " << Name(region.look) << " but is "
                                  << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
                }
            }
        }
    }
}

TEST(BackgroundLayout, MainBoardCellsAreWhiteBetweenMidGreyGridLinesWithEveryFifthDarker) {
    std::vector<Region> regions;
    for (int c = 0; c < 20; ++c) {
        // Every cell's full width and height along one row and one column, and every line's full length.
        const int first = TileStart(c);
        const int last = first + kTileSide - 1;
        const int gridLine = last + 1;
        regions.push_back({first, 100, last, 100, Look::White});
        regions.push_back({100, first, 100, last, Look::White});
        regions.push_back({first, 310, last, 310, Look::White});
        if (c < 19) {
            // Every fifth line is dark grey all along; the others are mid-grey, but where they cross one.
            const auto ofFive = [](int line) { return (line - kBoardOrigin + 1) % (kCellPitch * kCellsPerDarkLine) == 0; };
            const Look look = ofFive(gridLine) ? Look::DarkGrey : Look::MidGrey;
            for (int along = 98; along <= 312; ++along) {
                if (look == Look::MidGrey && ofFive(along)) continue;
                regions.push_back({gridLine, along, gridLine, along, look});
                regions.push_back({along, gridLine, along, gridLine, look});
            }
        }
    }
    ExpectRegions("main/achtergrond.jpg", regions);
}

TEST(BackgroundLayout, MainCluePanelsArePaleWithDarkerStripLines) {
    const JpegDecoded decoded = DecodeJpeg(FindAsset("main/achtergrond.jpg"));
    ASSERT_EQ(decoded.error, "");
    const RgbImage& image = decoded.image;
    auto brightness = [&](int x, int y) {
        const std::uint8_t* p = image.pixel(x, y);
        return p[0] + p[1] + p[2];
    };
    std::vector<Region> strips;
    for (int c = 0; c < 20; ++c) {
        const int strip = TileStart(c) + 4;
        strips.push_back({strip, 34, strip + 1, 89, Look::Pale});
        strips.push_back({36, strip, 89, strip + 1, Look::Pale});
        if (c < 19) {
            const int line = TileStart(c) + kTileSide;
            EXPECT_LT(brightness(line, 60), brightness(line - 2, 60) - 40) << "column panel line " << line;
            EXPECT_LT(brightness(60, line), brightness(60, line - 2) - 40) << "row panel line " << line;
        }
    }
    ExpectRegions("main/achtergrond.jpg", strips);
}

TEST(BackgroundLayout, MainGroundIsDarkWhereTheBarsTitleAndButtonsStand) {
    ExpectRegions("main/achtergrond.jpg", {
                                              {94, 96, 94, 314, Look::Dark},    // row guide bar strip
                                              {96, 94, 314, 94, Look::Dark},    // column guide bar strip
                                              {100, 12, 340, 26, Look::Dark},   // puzzle title
                                              {96, 318, 316, 340, Look::Dark},  // the three buttons
                                          });
}

TEST(BackgroundLayout, SettingsCaptionsStandOnDarkGround) {
    ExpectRegions("settings/bg.jpg", {
                                         {208, 24, 241, 36, Look::Dark},   // "Puzzle:"
                                         {226, 79, 275, 91, Look::Dark},   // "Sound ON"
                                         {208, 76, 222, 92, Look::Dark},   // check box
                                         {208, 211, 356, 232, Look::Dark}, // buttons
                                     });
}

TEST(BackgroundLayout, InfoFieldsLieUnderTheirControls) {
    ExpectRegions("info/bg.jpg", {
                                     {142, 28, 350, 132, Look::White},  // help lines
                                     {14, 24, 122, 27, Look::Pale},     // link1 banner, above its name
                                     {14, 102, 122, 104, Look::Pale},   // link2 banner, below its name
                                     {368, 22, 374, 28, Look::Pale},    // up arrow bar, above the arrow
                                     {368, 100, 374, 106, Look::Pale},  // down arrow bar, below the arrow
                                     {186, 174, 276, 181, Look::Pale},  // legend strips
                                     {186, 185, 276, 192, Look::Pale},
                                     {186, 196, 276, 203, Look::Pale},
                                     {291, 174, 309, 181, Look::Pale},  // example row clue strips
                                     {291, 185, 309, 192, Look::Pale},
                                     {291, 196, 309, 203, Look::Pale},
                                     {316, 159, 320, 169, Look::Pale},  // example column clue squares
                                     {327, 159, 331, 169, Look::Pale},
                                     {338, 159, 342, 169, Look::Pale},
                                     {349, 159, 353, 169, Look::Pale},
                                     {168, 216, 260, 226, Look::Dark},  // version text
                                     {292, 214, 359, 231, Look::Dark},  // OK button
                                 });
}

TEST(BackgroundLayout, InfoExampleSquareShadesFromDarkToLightGrey) {
    const JpegDecoded decoded = DecodeJpeg(FindAsset("info/bg.jpg"));
    ASSERT_EQ(decoded.error, "");
    int previous = -1;
    for (int x = 315; x <= 355; x += 10) {
        const std::uint8_t* p = decoded.image.pixel(x, 188);
        EXPECT_LE(std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}), 10) << "grey at x " << x;
        EXPECT_GT(p[1], previous) << "lighter towards the right at x " << x;
        previous = p[1];
    }
    EXPECT_LT(decoded.image.pixel(315, 188)[1], 100);
    EXPECT_GT(decoded.image.pixel(355, 188)[1], 170);
}

// Where each frame of the win animation ends, the background goes on without a seam: down the whole
// height, the frame's last pixel column and the background's next one are close in colour.
TEST(BackgroundLayout, WinFramesBlendIntoTheBackgroundAtTheirRightEdge) {
    const JpegDecoded background = DecodeJpeg(FindAsset("win/bg.jpg"));
    ASSERT_EQ(background.error, "");
    for (int frame = 1; frame <= 5; ++frame) {
        const std::string asset = "win/image" + std::to_string(frame) + ".jpg";
        const JpegDecoded decoded = DecodeJpeg(FindAsset(asset));
        ASSERT_EQ(decoded.error, "") << asset;
        const int edge = decoded.image.width;
        int worst = 0;
        for (int y = 0; y < decoded.image.height; ++y) {
            const std::uint8_t* inside = decoded.image.pixel(edge - 1, y);
            const std::uint8_t* beyond = background.image.pixel(edge, y);
            for (int channel = 0; channel < 3; ++channel) worst = std::max(worst, std::abs(inside[channel] - beyond[channel]));
        }
        // A step a JPEG's own noise and one pixel of the background's gradient make, not the edge of a red field.
        EXPECT_LE(worst, 24) << asset << " meets the background at x = " << edge;
    }
}

}  // namespace
}  // namespace korv
