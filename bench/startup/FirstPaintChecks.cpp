// Paint checks against the decoded pictures of the game's own assets, or a grab of the game at zoom 1.
#include "bench/startup/FirstPaintChecks.h"

#include <string_view>
#include <utility>

#include "game/BoardGeometry.h"
#include "media/Assets.h"
#include "media/BmpDecoder.h"
#include "media/JpegDecoder.h"

namespace korv::bench {
namespace {

// A half-open rectangle in the game's pixels: holds() is true for left <= x < left + width and top
// <= y < top + height, so kTitle holds x 96 to 347 and y 10 to 25.
struct Box {
    int left, top, width, height;

    bool holds(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// In the game's pixels.
constexpr Box kTitle{96, 10, 252, 16};
constexpr Box kColumnClues{96, 31, 220, 62};
constexpr Box kRowClues{33, 95, 62, 221};
// The three regions that TextsShown needs ink in; GameAtZoom skips the same three by name, so a
// new region must be added in both places.
constexpr Box kTexts[] = {kTitle, kColumnClues, kRowClues};
// Far below what a title or a family of clue digits draws, far above anti-aliasing noise.
constexpr int kInkPixels = 60;

// Packs the first three bytes of an image pixel as 0xRRGGBB, with p[0] in the top byte, so that it
// can be compared directly with frame.rgb().
std::uint32_t Rgb(const RgbImage& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
}

// False for an empty image; otherwise the frame must be at least the image's size times the zoom,
// so every scaled pixel the checks read lies inside the frame. For example, an image of 348 x 348
// at zoom 4 needs at least 1392 x 1392.
bool Covers(const ScreenFrame& frame, const RgbImage& image, int zoom) {
    return !image.empty() && frame.width >= image.width * zoom && frame.height >= image.height * zoom;
}

// Box in the game's pixels, frame and background at the zoom.
int PixelsOverBackground(const ScreenFrame& frame, const RgbImage& background, Box box, int zoom) {
    // Each frame pixel is compared with the background pixel it covers at (x / zoom, y / zoom); at
    // zoom 2, kTitle compares 504 x 32 frame pixels.
    int differing = 0;
    for (int y = box.top * zoom; y < (box.top + box.height) * zoom; ++y)
        for (int x = box.left * zoom; x < (box.left + box.width) * zoom; ++x)
            differing += frame.rgb(x, y) != Rgb(background, x / zoom, y / zoom);
    return differing;
}

// Only counts are checked, not which glyphs were drawn: each box must differ from the background
// in at least kInkPixels pixels.
bool TextsShown(const ScreenFrame& frame, const RgbImage& background, int zoom) {
    for (const Box& box : kTexts)
        if (PixelsOverBackground(frame, background, box, zoom) < kInkPixels) return false;
    return true;
}

// The decoder is chosen by extension, ".bmp" for DecodeBmp and anything else for DecodeJpeg; only
// the image of the result is kept.
RgbImage Decoded(std::string_view asset) {
    const std::span<const std::uint8_t> bytes = FindAsset(asset);
    return (asset.ends_with(".bmp") ? DecodeBmp(bytes) : DecodeJpeg(bytes)).image;
}

}  // namespace

// All four pictures are decoded once here, so each call of the check only compares pixels.
GameFirstPaint::GameFirstPaint(int zoom, const std::array<CellState, kCellCount>& board)
    : zoom_(zoom),
      board_(board),
      background_(Decoded("main/achtergrond.jpg")),
      emptyTile_(Decoded("tiles/leeg.bmp")),
      fullTile_(Decoded("tiles/vol.bmp")),
      dotTile_(Decoded("tiles/punt.bmp")) {}

// Any mark other than Full or Dot gets the empty tile.
const RgbImage& GameFirstPaint::TileOf(CellState mark) const {
    return mark == Full ? fullTile_ : mark == Dot ? dotTile_ : emptyTile_;
}

bool GameFirstPaint::operator()(const ScreenFrame& frame) const {
    // Returns false, without reading outside the frame, when the frame is smaller than the
    // background at the zoom or when any picture came out empty.
    if (!Covers(frame, background_, zoom_) || emptyTile_.empty() || fullTile_.empty() || dotTile_.empty()) return false;
    // Every one of the 20 x 20 cells must match its tile exactly, pixel by pixel, starting at
    // TileStart scaled by the zoom; the first differing pixel fails the whole check.
    for (int column = 0; column < 20; ++column)
        for (int row = 0; row < 20; ++row) {
            const RgbImage& tile = TileOf(board_[static_cast<std::size_t>(CellIndex(column, row))]);
            for (int y = 0; y < tile.height * zoom_; ++y)
                for (int x = 0; x < tile.width * zoom_; ++x)
                    if (frame.rgb(TileStart(column) * zoom_ + x, TileStart(row) * zoom_ + y) !=
                        Rgb(tile, x / zoom_, y / zoom_))
                        return false;
        }
    // The tiles alone are not enough: the title and both clue families must also stand over the
    // background.
    return TextsShown(frame, background_, zoom_);
}

PictureShown::PictureShown(int zoom, bool exactSize)
    : zoom_(zoom), exactSize_(exactSize), background_(Decoded("main/achtergrond.jpg")) {}

bool PictureShown::operator()(const ScreenFrame& frame) const {
    if (!Covers(frame, background_, zoom_)) return false;
    // With exactSize, a larger frame is rejected even when it holds the picture, for example while
    // a window is still growing.
    if (exactSize_ && (frame.width != background_.width * zoom_ || frame.height != background_.height * zoom_))
        return false;
    // The whole picture is compared exactly, each game pixel as a zoom x zoom block.
    for (int y = 0; y < background_.height * zoom_; ++y)
        for (int x = 0; x < background_.width * zoom_; ++x)
            if (frame.rgb(x, y) != Rgb(background_, x / zoom_, y / zoom_)) return false;
    return true;
}

// Copies every pixel through frame.rgb() into packed rows with no padding, so the copy outlives
// the grabbed image.
FrameCopy::FrameCopy(const ScreenFrame& frame)
    : width(frame.width), height(frame.height), pixels(static_cast<std::size_t>(width) * height) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y) * width + x] = frame.rgb(x, y);
}

// The returned frame points into pixels with a stride of width * 4 bytes, so it is valid only
// while this copy lives and pixels is unchanged.
ScreenFrame FrameCopy::view() const {
    return {width, height, reinterpret_cast<const std::uint8_t*>(pixels.data()), width * 4};
}

// The zoom-1 grab is shared rather than copied, so several checks at different zooms can hold the
// same one.
GameAtZoom::GameAtZoom(std::shared_ptr<const FrameCopy> atZoomOne, int zoom)
    : atZoomOne_(std::move(atZoomOne)), zoom_(zoom), background_(Decoded("main/achtergrond.jpg")) {}

bool GameAtZoom::operator()(const ScreenFrame& frame) const {
    const ScreenFrame before = atZoomOne_->view();
    // Both sizes must be exact: the grab 348 x 348 and the frame 348 times the zoom on each side.
    if (before.width != kWindowSide || before.height != kWindowSide || frame.width != kWindowSide * zoom_ ||
        frame.height != kWindowSide * zoom_ || !Covers(frame, background_, zoom_))
        return false;
    // At zoom 3, frame pixel (300, 40) maps to game pixel (100, 13), which lies in kTitle and is
    // skipped; every pixel outside the three boxes must equal the grab's.
    for (int y = 0; y < frame.height; ++y) {
        const int gameY = y / zoom_;
        for (int x = 0; x < frame.width; ++x) {
            const int gameX = x / zoom_;
            if (kTitle.holds(gameX, gameY) || kColumnClues.holds(gameX, gameY) || kRowClues.holds(gameX, gameY))
                continue;
            if (frame.rgb(x, y) != before.rgb(gameX, gameY)) return false;
        }
    }
    // The texts are laid out afresh at each size, so they are only checked for ink over the
    // background.
    return TextsShown(frame, background_, zoom_);
}

}  // namespace korv::bench
