// Pixel rules of the tiles: the Full tile's shading and the Dot tile's small dark square.
#include "tools/assetgen/Tiles.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace korv {
namespace {

using Profile = std::array<std::uint32_t, kTileSize>;

// The Full tile's edges; the interior is shaded from them.
constexpr Profile kTopRow = {0x52437A, 0x52437A, 0x52437A, 0x514278, 0x4E4074,
                             0x4B3D70, 0x473A6A, 0x433663, 0x3E335D, 0x3A2F56};
constexpr Profile kLeftColumn = {0x52437A, 0x52437A, 0x514278, 0x4C3F72, 0x473A6A,
                                 0x413560, 0x392F56, 0x33294A, 0x2B233F, 0x221C33};

constexpr std::uint32_t kBarRed = 0xF80404;
constexpr std::uint32_t kBarEndRed = 0xBC0000;

RgbImage Blank(int width, int height, std::uint32_t colour) {
    RgbImage image;
    image.width = width;
    image.height = height;
    image.rgb.reserve(static_cast<std::size_t>(width) * height * 3);
    for (int i = 0; i < width * height; ++i) {
        image.rgb.push_back(static_cast<std::uint8_t>(colour >> 16));
        image.rgb.push_back(static_cast<std::uint8_t>(colour >> 8));
        image.rgb.push_back(static_cast<std::uint8_t>(colour));
    }
    return image;
}

void Put(RgbImage& image, int x, int y, std::uint32_t colour) {
    std::uint8_t* p = image.rgb.data() + (static_cast<std::size_t>(y) * image.width + x) * 3;
    p[0] = static_cast<std::uint8_t>(colour >> 16);
    p[1] = static_cast<std::uint8_t>(colour >> 8);
    p[2] = static_cast<std::uint8_t>(colour);
}

double Channel(std::uint32_t colour, int shift) { return static_cast<double>((colour >> shift) & 0xFF); }

}  // namespace

RgbImage MakeEmptyTile() { return Blank(kTileSize, kTileSize, 0xFFFFFF); }

RgbImage MakeFullTile() {
    // Each channel is the product of the row and column profiles (scaled by their shared corner),
    // which reproduces both edges exactly, times a fall-off that is 1 on the edges and 0 at the
    // far corner. Every factor is non-increasing along x and y, so the shading never brightens.
    constexpr double kLast = kTileSize - 1;
    RgbImage tile = Blank(kTileSize, kTileSize, 0);
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const double falloff = 1.0 - std::pow(x * y / (kLast * kLast), 1.5);
            std::uint32_t colour = 0;
            for (int shift : {16, 8, 0}) {
                const double value = Channel(kTopRow[x], shift) * Channel(kLeftColumn[y], shift) /
                                     Channel(kTopRow[0], shift) * falloff;
                colour |= static_cast<std::uint32_t>(std::lround(value)) << shift;
            }
            Put(tile, x, y, colour);
        }
    }
    return tile;
}

RgbImage MakeDotTile() {
    RgbImage tile = Blank(kTileSize, kTileSize, 0xFFFFFF);
    // A dot lit from the top left, as if slightly raised.
    Put(tile, 4, 4, 0x9F9F9F);
    Put(tile, 5, 4, 0x262626);
    Put(tile, 4, 5, 0x606060);
    Put(tile, 5, 5, 0x000000);
    return tile;
}

RgbImage MakeRowGuideBar() {
    RgbImage bar = Blank(1, kTileSize, kBarRed);
    Put(bar, 0, 0, kBarEndRed);
    Put(bar, 0, kTileSize - 1, kBarEndRed);
    return bar;
}

RgbImage MakeColumnGuideBar() {
    RgbImage bar = Blank(kTileSize, 2, kBarRed);
    for (int y = 0; y < 2; ++y) {
        Put(bar, 0, y, kBarEndRed);
        Put(bar, kTileSize - 1, y, kBarEndRed);
    }
    return bar;
}

}  // namespace korv
