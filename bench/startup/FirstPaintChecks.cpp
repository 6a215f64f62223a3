// First-paint checks against the decoded pictures of the game's own assets.
#include "bench/startup/FirstPaintChecks.h"

#include <string_view>

#include "game/BoardGeometry.h"
#include "media/Assets.h"
#include "media/BmpDecoder.h"
#include "media/JpegDecoder.h"

namespace korv::bench {
namespace {

struct Box {
    int left, top, width, height;
};

constexpr Box kTitle{96, 10, 252, 16};
constexpr Box kColumnClues{96, 31, 220, 62};
constexpr Box kRowClues{33, 95, 62, 221};
// Far below what a title or a family of clue digits draws, far above anti-aliasing noise.
constexpr int kInkPixels = 60;

std::uint32_t Rgb(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

bool Covers(const ScreenFrame& frame, const RgbImage& image) {
    return !image.empty() && frame.width >= image.width && frame.height >= image.height;
}

int PixelsOverBackground(const ScreenFrame& frame, const RgbImage& background, Box box) {
    int differing = 0;
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x) differing += frame.rgb(x, y) != Rgb(background, x, y);
    return differing;
}

RgbImage Decoded(std::string_view asset) {
    const std::span<const std::uint8_t> bytes = FindAsset(asset);
    return (asset.ends_with(".bmp") ? DecodeBmp(bytes) : DecodeJpeg(bytes)).image;
}

}  // namespace

GameFirstPaint::GameFirstPaint()
    : background_(Decoded("main/achtergrond.jpg")), emptyTile_(Decoded("tiles/leeg.bmp")) {}

bool GameFirstPaint::operator()(const ScreenFrame& frame) const {
    if (!Covers(frame, background_) || emptyTile_.empty()) return false;
    for (int column = 0; column < 20; ++column)
        for (int row = 0; row < 20; ++row)
            for (int y = 0; y < emptyTile_.height; ++y)
                for (int x = 0; x < emptyTile_.width; ++x)
                    if (frame.rgb(TileStart(column) + x, TileStart(row) + y) != Rgb(emptyTile_, x, y)) return false;
    return PixelsOverBackground(frame, background_, kTitle) >= kInkPixels &&
           PixelsOverBackground(frame, background_, kColumnClues) >= kInkPixels &&
           PixelsOverBackground(frame, background_, kRowClues) >= kInkPixels;
}

PictureShown::PictureShown() : background_(Decoded("main/achtergrond.jpg")) {}

bool PictureShown::operator()(const ScreenFrame& frame) const {
    if (!Covers(frame, background_)) return false;
    for (int y = 0; y < background_.height; ++y)
        for (int x = 0; x < background_.width; ++x)
            if (frame.rgb(x, y) != Rgb(background_, x, y)) return false;
    return true;
}

}  // namespace korv::bench
