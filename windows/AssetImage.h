// The picture source of a control: an embedded asset, decoded through the cache when first shown.
#pragma once

#include <string_view>

#include "media/PictureCache.h"
#include "ui/ImageSource.h"

namespace korv {

// `name` must outlive the control; the game's asset names are literals.
inline ui::ImageSource AssetImage(std::string_view name) {
    return [name]() -> const RgbImage& { return CachedPicture(name); };
}

}  // namespace korv
