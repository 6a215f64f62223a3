// An icon's colour and mask as the toolkit's image, read without its image plugins.
#pragma once

#include <vector>

#include <QImage>

#include "media/RgbImage.h"

namespace korv::ui {

// 32-bit ARGB: opaque where the flag is set, fully clear elsewhere. Null for an empty picture.
QImage MaskedImage(const korv::RgbImage& colour, const std::vector<bool>& opaque);

}  // namespace korv::ui
