// Cairo surface set-up and read-back of the drawn pixels.
#include "tools/assetgen/Canvas.h"

#include <numbers>
#include <stdexcept>
#include <string>

namespace korv {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // A context made on a surface that failed to be created carries that error too, so this one
    // check covers both.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a drawing surface");
    }
}

Canvas::~Canvas() {
    // The context goes first because it refers to the surface; the deleted copy operations keep
    // both from being freed twice.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

RgbImage Canvas::rgb() const {
    // Flushing makes pending drawing visible in the raw memory read next.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    RgbImage image;
    image.width = width_;
    image.height = height_;
    // Three packed bytes per pixel, with no row padding.
    image.rgb.resize(static_cast<std::size_t>(width_) * height_ * 3);
    std::uint8_t* out = image.rgb.data();
    for (int y = 0; y < height_; ++y) {
        // Rows are stride bytes apart, which may be more than four bytes per pixel; each pixel is
        // one native-endian ARGB word, so the shifts pick out red, green and blue whatever the
        // byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            // Premultiplied, so the channels are already the colour over black.
            const std::uint32_t argb = row[x];
            *out++ = static_cast<std::uint8_t>(argb >> 16);
            *out++ = static_cast<std::uint8_t>(argb >> 8);
            *out++ = static_cast<std::uint8_t>(argb);
        }
    }
    return image;
}

std::vector<std::uint8_t> Canvas::alpha() const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    std::vector<std::uint8_t> coverage;
    coverage.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            // The top byte of each word is the alpha.
            coverage.push_back(static_cast<std::uint8_t>(row[x] >> 24));
        }
    }
    return coverage;
}

void Canvas::writePng(const std::filesystem::path& path) const {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void SetSourceHex(cairo_t* cr, std::uint32_t rgb, double alpha) {
    // Splits 0xRRGGBB into 0..1 channels: 0x3A2C78 gives 58/255, 44/255 and 120/255.
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void AddStopHex(cairo_pattern_t* pattern, double offset, std::uint32_t rgb, double alpha) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0,
                                      (rgb & 0xFF) / 255.0, alpha);
}

void DrawWithPattern(cairo_t* cr, cairo_pattern_t* pattern, PatternUse use) {
    cairo_set_source(cr, pattern);
    switch (use) {
        case PatternUse::Paint: cairo_paint(cr); break;
        case PatternUse::Fill: cairo_fill(cr); break;
        case PatternUse::FillPreserve: cairo_fill_preserve(cr); break;
    }
    // The source holds its own reference, so the caller's pattern is released here and must not be
    // used after this call.
    cairo_pattern_destroy(pattern);
}

void FillAndOutline(cairo_t* cr, cairo_pattern_t* fill, std::uint32_t outlineRgb, double outlineAlpha, double lineWidth) {
    // Filling with preserve keeps the path, so the stroke outlines exactly the filled shape.
    DrawWithPattern(cr, fill, PatternUse::FillPreserve);
    SetSourceHex(cr, outlineRgb, outlineAlpha);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    constexpr double quarter = std::numbers::pi / 2;
    // A new sub-path keeps a line from being drawn from any earlier current point to the first
    // arc.
    cairo_new_sub_path(cr);
    // Quarter arcs run clockwise on screen, as cairo angles grow towards +y: top-right,
    // bottom-right, bottom-left, top-left, each joined to the last by a straight edge.
    cairo_arc(cr, x + width - radius, y + radius, radius, -quarter, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, quarter);
    cairo_arc(cr, x + radius, y + height - radius, radius, quarter, 2 * quarter);
    cairo_arc(cr, x + radius, y + radius, radius, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

}  // namespace korv
