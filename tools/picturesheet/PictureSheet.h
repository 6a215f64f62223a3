// The solutions of the first generated puzzles side by side, as docs/generated.png shows them.
#pragma once

#include <QImage>

namespace korv {

// "Random 1" to "Random 12", left to right and top to bottom.
inline constexpr int kSheetPictures = 12;

QImage RenderPictureSheet();

}  // namespace korv
