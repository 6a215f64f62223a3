// What a finished paint looks like: of the game's main window, and of the baseline's one picture, at a zoom.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/startup/ScreenFrame.h"
#include "game/Board.h"
#include "media/RgbImage.h"

namespace korv::bench {

// The main window's side in the game's pixels.
inline constexpr int kWindowSide = 348;

// The board of a new game (400 Empty tiles), or the board given, of a kept game, each cell's tile for its mark; the
// title and the clue digits of both families stand over the background picture, each game pixel drawn as a zoom x
// zoom block.
class GameFirstPaint {
public:
    explicit GameFirstPaint(int zoom = 1, const std::array<CellState, kCellCount>& board = {});
    bool operator()(const ScreenFrame& frame) const;

private:
    const RgbImage& TileOf(CellState mark) const;

    int zoom_;
    std::array<CellState, kCellCount> board_;
    RgbImage background_;
    RgbImage emptyTile_;
    RgbImage fullTile_;
    RgbImage dotTile_;
};

// Every pixel of the background picture is on screen, each as a zoom x zoom block, in a window of
// exactly that size when `exactSize` (a window on its way to another size may hold the picture too).
class PictureShown {
public:
    explicit PictureShown(int zoom = 1, bool exactSize = false);
    bool operator()(const ScreenFrame& frame) const;

private:
    int zoom_;
    bool exactSize_;
    RgbImage background_;
};

// A grab kept beyond the life of the server's image.
struct FrameCopy {
    explicit FrameCopy(const ScreenFrame& frame);
    ScreenFrame view() const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

// The game's main window at `zoom`, in a window of exactly that size, as `atZoomOne` showed it at zoom 1:
// outside the title and the clues, every pixel is that grab's, as a zoom x zoom block; the texts, laid out
// afresh at each size, must stand over the background as for the first paint.
class GameAtZoom {
public:
    GameAtZoom(std::shared_ptr<const FrameCopy> atZoomOne, int zoom);
    bool operator()(const ScreenFrame& frame) const;

private:
    std::shared_ptr<const FrameCopy> atZoomOne_;
    int zoom_;
    RgbImage background_;
};

}  // namespace korv::bench
