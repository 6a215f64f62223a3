// Draws the emblem at each desktop icon size, with full alpha rather than the window icon's 1-bit mask.
#include "tools/assetgen/DesktopIcons.h"

#include <string>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Emblem.h"

namespace korv {

void WriteDesktopIcons(const std::filesystem::path& outDir) {
    for (const int size : kDesktopIconSizes) {
        Canvas canvas(size, size);
        // The same margin, in proportion, as the 32-pixel window icon, so both look alike.
        DrawEmblem(canvas.cr(), size / 2.0, size / 2.0, size * (15.25 / 32.0));
        const std::string edge = std::to_string(size);
        const std::filesystem::path folder = outDir / "hicolor" / (edge + "x" + edge) / "apps";
        std::filesystem::create_directories(folder);
        canvas.writePng(folder / "korvanite.png");
    }
}

}  // namespace korv
