// The outcome of reading one encoded picture: the image, or the reason it could not be read.
#pragma once

#include <string>

#include "media/RgbImage.h"

namespace korv {

// Far beyond any picture of the game; a header claiming more is corrupt, and believing it
// would mean allocating gigabytes before the first pixel is read.
inline constexpr int kMaxPictureSide = 8192;

struct DecodedPicture {
    RgbImage image;      // empty when error is set
    std::string error;   // empty on success

    bool ok() const { return error.empty(); }
};

}  // namespace korv
