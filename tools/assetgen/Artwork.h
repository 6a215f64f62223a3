// The pictures of the windows and the program icon, each drawn to its fixed size.
#pragma once

#include <vector>

#include <cairo.h>

#include "media/RgbImage.h"
#include "tools/assetgen/FontLibrary.h"

namespace korv {

RgbImage MakeMainBackground();          // 348 x 348
RgbImage MakeSettingsBackground();      // 392 x 241
RgbImage MakeInfoBackground(const Typefaces& faces);  // 392 x 241
RgbImage MakeWinBackground(const Typefaces& faces);   // 305 x 142
// The win background's ground, red fading to black from left to right in rays of shade, over its whole
// 305 x 142; the animation frames fade into it at their right edge.
void PaintWinGround(cairo_t* cr);
// Frame 1 to 5 of the win animation: 106 or 107 x 142.
RgbImage MakeWinFrame(int frame);
// A 68 x 18 picture button bearing one word.
RgbImage MakeButtonFace(const Typefaces& faces, const char* word);

struct IconImage {
    RgbImage colour;            // 32 x 32
    std::vector<bool> opaque;   // one flag per pixel, rows top-down
};
IconImage MakeProgramIcon();

}  // namespace korv
