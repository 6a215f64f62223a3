// What a finished first paint looks like: of the game's main window, and of the baseline's one picture.
#pragma once

#include "bench/startup/ScreenFrame.h"
#include "media/RgbImage.h"

namespace korv::bench {

// The board of a new game (400 Empty tiles), the title and the clue digits of both families stand over
// the background picture.
class GameFirstPaint {
public:
    GameFirstPaint();
    bool operator()(const ScreenFrame& frame) const;

private:
    RgbImage background_;
    RgbImage emptyTile_;
};

// Every pixel of the background picture is on screen.
class PictureShown {
public:
    PictureShown();
    bool operator()(const ScreenFrame& frame) const;

private:
    RgbImage background_;
};

}  // namespace korv::bench
