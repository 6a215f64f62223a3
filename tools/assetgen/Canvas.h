// A cairo drawing surface of a fixed size whose pixels are read back for encoding.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "media/RgbImage.h"

namespace korv {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Pixels as drawn; where something was left translucent it shows over black.
    RgbImage rgb() const;
    // Coverage of each pixel, 0 (untouched) to 255 (opaque), rows top-down.
    std::vector<std::uint8_t> alpha() const;
    // The pixels with their coverage as alpha, as a PNG file.
    void writePng(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Sets a solid source from a 0xRRGGBB colour.
void SetSourceHex(cairo_t* cr, std::uint32_t rgb, double alpha = 1.0);

// Adds a colour stop from a 0xRRGGBB colour.
void AddStopHex(cairo_pattern_t* pattern, double offset, std::uint32_t rgb, double alpha = 1.0);

enum class PatternUse { Paint, Fill, FillPreserve };

// Draws with the pattern as the source, painting the clip or filling the path (keeping it for a stroke
// with FillPreserve), and releases the pattern.
void DrawWithPattern(cairo_t* cr, cairo_pattern_t* pattern, PatternUse use);

// Fills the current path with the pattern, releasing it, then strokes the same path in a solid colour.
void FillAndOutline(cairo_t* cr, cairo_pattern_t* fill, std::uint32_t outlineRgb, double outlineAlpha, double lineWidth);

// Adds a rectangle path with corners of the given radius.
void RoundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);

}  // namespace korv
