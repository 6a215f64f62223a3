// The picture buttons: an indigo plate with a bevelled edge and a brush-lettered word.
#include "tools/assetgen/Artwork.h"

#include "tools/assetgen/Canvas.h"

namespace korv {
namespace {

constexpr int kWidth = 68;
constexpr int kHeight = 18;

void Plate(cairo_t* cr) {
    cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, kHeight);
    AddStopHex(face, 0.0, 0x3A2C78);
    AddStopHex(face, 0.5, 0x2A1F5C);
    AddStopHex(face, 1.0, 0x1C1442);
    DrawWithPattern(cr, face, PatternUse::Paint);

    // Bevel, two pixels deep: light along the top and left, shadow along the bottom and right.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    SetSourceHex(cr, 0x8C7DD0);
    cairo_rectangle(cr, 0, 0, kWidth, 1);
    cairo_rectangle(cr, 0, 0, 1, kHeight);
    cairo_fill(cr);
    SetSourceHex(cr, 0x6253A8);
    cairo_rectangle(cr, 1, 1, kWidth - 2, 1);
    cairo_rectangle(cr, 1, 1, 1, kHeight - 2);
    cairo_fill(cr);
    SetSourceHex(cr, 0x0E0A24);
    cairo_rectangle(cr, 0, kHeight - 1, kWidth, 1);
    cairo_rectangle(cr, kWidth - 1, 0, 1, kHeight);
    cairo_fill(cr);
    SetSourceHex(cr, 0x151034);
    cairo_rectangle(cr, 1, kHeight - 2, kWidth - 2, 1);
    cairo_rectangle(cr, kWidth - 2, 1, 1, kHeight - 2);
    cairo_fill(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

}  // namespace

RgbImage MakeButtonFace(const Typefaces& faces, const char* word) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    Plate(cr);

    constexpr double kSize = 14;
    const double width = TextWidth(cr, faces.brush, kSize, word);
    const double x = (kWidth - width) / 2;
    const double baseline = 13.5;
    cairo_set_font_face(cr, faces.brush);
    cairo_set_font_size(cr, kSize);
    SetSourceHex(cr, 0x000000, 0.55);  // a drop shadow lifts the word off the plate
    cairo_move_to(cr, x + 1, baseline + 1);
    cairo_show_text(cr, word);
    SetSourceHex(cr, 0xFFFFFF);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, word);
    return canvas.rgb();
}

}  // namespace korv
