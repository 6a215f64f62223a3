// The picture source of a control: an embedded asset, decoded when the control is first shown.
#pragma once

#include <string_view>

#include "media/AssetPicture.h"
#include "ui/ImageSource.h"

namespace korv {

// `name` must outlive the control; the game's asset names are literals.
inline ui::ImageSource AssetImage(std::string_view name) {
    return [name] { return AssetPicture(name); };
}

}  // namespace korv
