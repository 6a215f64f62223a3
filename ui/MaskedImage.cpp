// Masked image: one pass over the colour and its flags.
#include "ui/MaskedImage.h"

namespace korv::ui {

// Returns a null image unless the flags match the picture one for one: a 16×16 picture needs
// exactly 256 flags.
QImage MaskedImage(const korv::RgbImage& colour, const std::vector<bool>& opaque) {
    if (colour.empty() || opaque.size() != static_cast<std::size_t>(colour.width) * colour.height) return {};
    QImage image(colour.width, colour.height, QImage::Format_ARGB32);
    for (int y = 0; y < colour.height; ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < colour.width; ++x) {
            const std::uint8_t* p = colour.pixel(x, y);
            // Flags run row by row, so pixel (x, y) reads flag y × width + x; its first three
            // bytes become red, green and blue at full alpha.
            out[x] = opaque[static_cast<std::size_t>(y) * colour.width + x] ? qRgb(p[0], p[1], p[2]) : qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

}  // namespace korv::ui
