// A picture handed over undecoded: called the first time its pixels are needed.
#pragma once

#include <functional>

#include "media/RgbImage.h"

namespace korv::ui {

// The returned image must outlive the control that holds the source.
using ImageSource = std::function<const korv::RgbImage&()>;

}  // namespace korv::ui
