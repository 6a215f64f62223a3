// The program icon: the emblem alone on a transparent ground.
#include "tools/assetgen/Artwork.h"

#include <algorithm>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Emblem.h"

namespace korv {

IconImage MakeProgramIcon() {
    constexpr int kSize = 32;
    Canvas canvas(kSize, kSize);
    DrawEmblem(canvas.cr(), kSize / 2.0, kSize / 2.0, kSize / 2.0 - 0.75);
    IconImage icon{canvas.rgb(), {}};
    // A 1-bit mask has no half measures: pixels at least half covered are kept, and lose the
    // darkening that their partial coverage put into the colour.
    const std::vector<std::uint8_t> coverage = canvas.alpha();
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        const bool opaque = coverage[i] >= 128;
        icon.opaque.push_back(opaque);
        if (opaque && coverage[i] < 255) {
            for (int c = 0; c < 3; ++c) {
                std::uint8_t& value = icon.colour.rgb[i * 3 + c];
                value = static_cast<std::uint8_t>(std::min(255, value * 255 / coverage[i]));
            }
        }
    }
    return icon;
}

}  // namespace korv
