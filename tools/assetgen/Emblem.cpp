// Draws the medallion: rim, bevelled ring and a 5 x 5 grid showing a heart.
#include "tools/assetgen/Emblem.h"

#include <array>
#include <numbers>

#include "tools/assetgen/Canvas.h"

namespace korv {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

constexpr std::array<const char*, 5> kHeart = {
    ".X.X.",
    "XXXXX",
    "XXXXX",
    ".XXX.",
    "..X..",
};

}  // namespace

void DrawEmblem(cairo_t* cr, double centreX, double centreY, double radius) {
    cairo_save(cr);

    // Body: lit from the top left.
    cairo_pattern_t* body = cairo_pattern_create_radial(centreX - radius * 0.35, centreY - radius * 0.4, radius * 0.1,
                                                        centreX, centreY, radius);
    AddStopHex(body, 0.0, 0xF1D5AE);
    AddStopHex(body, 0.7, 0xCDA172);
    AddStopHex(body, 1.0, 0xA87A4C);
    cairo_arc(cr, centreX, centreY, radius, 0, kTwoPi);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    SetSourceHex(cr, 0x6A4526);
    cairo_set_line_width(cr, radius * 0.07);
    cairo_stroke(cr);

    // Bevelled inner ring: light on the upper left, dark on the lower right.
    cairo_set_line_width(cr, radius * 0.05);
    SetSourceHex(cr, 0xFBEBD2, 0.9);
    cairo_arc(cr, centreX, centreY, radius * 0.82, 0.75 * std::numbers::pi, 1.75 * std::numbers::pi);
    cairo_stroke(cr);
    SetSourceHex(cr, 0x7C5430, 0.9);
    cairo_arc(cr, centreX, centreY, radius * 0.82, -0.25 * std::numbers::pi, 0.75 * std::numbers::pi);
    cairo_stroke(cr);

    // The grid: cream cells, dark brown where the heart is filled in.
    const double side = radius * 1.02;
    const double cell = side / 5;
    const double gap = cell * 0.16;
    const double left = centreX - side / 2;
    const double top = centreY - side / 2;
    SetSourceHex(cr, 0x5E3D22);
    cairo_rectangle(cr, left - gap, top - gap, side + gap, side + gap);
    cairo_fill(cr);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const bool filled = kHeart[row][column] == 'X';
            SetSourceHex(cr, filled ? 0x8A5A32 : 0xF7EAD3);
            cairo_rectangle(cr, left + column * cell, top + row * cell, cell - gap, cell - gap);
            cairo_fill(cr);
            if (filled) {  // a lighter top edge gives each filled cell a little relief
                SetSourceHex(cr, 0xB98457);
                cairo_rectangle(cr, left + column * cell, top + row * cell, cell - gap, (cell - gap) * 0.25);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
}

}  // namespace korv
