// Draws the medallion: rim, bevelled ring and a small grid with a heart filled in.
#include "tools/assetgen/Emblem.h"

#include <array>
#include <numbers>

#include "tools/assetgen/Canvas.h"

namespace korv {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

constexpr int kColumns = 7;
constexpr int kRows = 6;
constexpr std::array<const char*, kRows> kHeart = {
    ".XX.XX.",
    "XXXXXXX",
    "XXXXXXX",
    ".XXXXX.",
    "..XXX..",
    "...X...",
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
    FillAndOutline(cr, body, 0x6A4526, 1.0, radius * 0.07);

    // Bevelled inner ring: light on the upper left, dark on the lower right.
    cairo_set_line_width(cr, radius * 0.05);
    SetSourceHex(cr, 0xFBEBD2, 0.9);
    cairo_arc(cr, centreX, centreY, radius * 0.82, 0.75 * std::numbers::pi, 1.75 * std::numbers::pi);
    cairo_stroke(cr);
    SetSourceHex(cr, 0x7C5430, 0.9);
    cairo_arc(cr, centreX, centreY, radius * 0.82, -0.25 * std::numbers::pi, 0.75 * std::numbers::pi);
    cairo_stroke(cr);

    // The grid: cream cells, dark brown where the heart is filled in.
    const double cell = radius * 1.16 / kColumns;
    const double gap = cell * 0.14;
    const double left = centreX - cell * kColumns / 2;
    const double top = centreY - cell * kRows / 2;
    SetSourceHex(cr, 0xB08358);
    cairo_rectangle(cr, left - gap, top - gap, cell * kColumns + gap, cell * kRows + gap);
    cairo_fill(cr);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const bool filled = kHeart[row][column] == 'X';
            cairo_rectangle(cr, left + column * cell, top + row * cell, cell - gap, cell - gap);
            if (filled) {  // lit from the top left, like the tiles on the board
                cairo_pattern_t* shade = cairo_pattern_create_linear(left + column * cell, top + row * cell,
                                                                     left + (column + 1) * cell, top + (row + 1) * cell);
                AddStopHex(shade, 0.0, 0x7A4A26);
                AddStopHex(shade, 1.0, 0x3E220E);
                DrawWithPattern(cr, shade, PatternUse::Fill);
            } else {
                SetSourceHex(cr, 0xFBF3E4);
                cairo_fill(cr);
            }
        }
    }
    cairo_restore(cr);
}

}  // namespace korv
