// A picture handed over undecoded: called once, the first time its pixels are needed.
#pragma once

#include <functional>

#include "media/RgbImage.h"

namespace korv::ui {

// The control keeps the pixels in its own format and drops the decoded image.
using ImageSource = std::function<korv::RgbImage()>;

}  // namespace korv::ui
