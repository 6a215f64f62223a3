// The info window's background: link banners, the help panel, arrow bars, legend and example fields.
#include "tools/assetgen/Artwork.h"

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Decor.h"

namespace korv {
namespace {

// 392 by 241 pixels; every Box below lies inside it.
constexpr int kWidth = 392;
constexpr int kHeight = 241;

// Inclusive pixel rectangle.
struct Box {
    // Both corners are included: kLink1 spans x 8 to 128, so width() gives 121 and height() 41;
    // doubles keep halves such as width() / 2 exact.
    int x0, y0, x1, y1;
    double width() const { return x1 - x0 + 1; }
    double height() const { return y1 - y0 + 1; }
};

constexpr Box kLink1{8, 20, 128, 60};
constexpr Box kLink2{8, 68, 128, 108};
constexpr Box kHelpPanel{136, 21, 357, 138};
constexpr Box kArrowUp{366, 20, 376, 60};
constexpr Box kArrowDown{366, 68, 376, 108};
constexpr int kLegendRows[3] = {173, 184, 195};  // each row is 10 pixels high
constexpr Box kExample{314, 173, 356, 204};

void PaleFill(cairo_t* cr, const Box& box, double radius) {
    // The gradient runs to y1 + 1, the bottom edge of the last pixel row, so the box gets the
    // whole colour range.
    cairo_pattern_t* pale = cairo_pattern_create_linear(0, box.y0, 0, box.y1 + 1);
    AddStopHex(pale, 0.0, 0xF4F0FF);
    AddStopHex(pale, 1.0, 0xD6CCF2);
    // A radius of 0 gives square corners, as the legend cells use.
    if (radius > 0) {
        RoundedRectangle(cr, box.x0, box.y0, box.width(), box.height(), radius);
    } else {
        cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
    }
    DrawWithPattern(cr, pale, PatternUse::Fill);
}

// An 18-pixel-wide roof from y to y + 7 over a 12 by 10 body; the door is then cut out in the
// banner's pale colour, which stays the source afterwards.
void House(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y + 7);
    cairo_line_to(cr, x + 9, y);
    cairo_line_to(cr, x + 18, y + 7);
    cairo_close_path(cr);
    cairo_rectangle(cr, x + 3, y + 7, 12, 10);
    cairo_fill(cr);
    SetSourceHex(cr, 0xF4F0FF);
    cairo_rectangle(cr, x + 7.5, y + 11, 3, 6);
    cairo_fill(cr);
}

void Envelope(cairo_t* cr, double x, double y) {
    // Offsets of 0.8, half the line width, keep the 1.6-pixel strokes inside x to x + 18.
    cairo_set_line_width(cr, 1.6);
    cairo_rectangle(cr, x + 0.8, y + 2.8, 16.4, 11.4);
    cairo_move_to(cr, x + 0.8, y + 2.8);
    cairo_line_to(cr, x + 9, y + 9.5);
    cairo_line_to(cr, x + 17.2, y + 2.8);
    cairo_stroke(cr);
}

void LinkBanner(cairo_t* cr, const Typefaces& faces, const Box& box, const char* name, bool home) {
    // Offset by 2 pixels and drawn first, so the banner covers it except along the right and
    // bottom.
    SetSourceHex(cr, 0x000000, 0.45);  // shadow
    RoundedRectangle(cr, box.x0 + 2, box.y0 + 2, box.width(), box.height(), 8);
    cairo_fill(cr);
    PaleFill(cr, box, 8);
    SetSourceHex(cr, 0x7A68B8);
    cairo_set_line_width(cr, 1);
    // Half-pixel offsets put the 1-pixel outline on pixel centres, so it stays sharp.
    RoundedRectangle(cr, box.x0 + 0.5, box.y0 + 0.5, box.width() - 1, box.height() - 1, 8);
    cairo_stroke(cr);

    SetSourceHex(cr, 0x3A2A6E);
    // The icon occupies x0 + 9 to x0 + 27, left of where the text may start.
    if (home) {
        House(cr, box.x0 + 9, box.y0 + 12);
    } else {
        Envelope(cr, box.x0 + 9, box.y0 + 12);
    }
    SetSourceHex(cr, 0x2A1E56);
    cairo_set_font_face(cr, faces.sansBold);
    cairo_set_font_size(cr, 13);
    const double textLeft = box.x0 + 34;
    const double textWidth = TextWidth(cr, faces.sansBold, 13, name);
    // The name is centred between textLeft and 6 pixels short of the right edge; for kLink1 that
    // span is 42 to 122, so a 70-pixel name starts at 47. TextWidth restores the state, so the
    // face and size set above still apply.
    cairo_move_to(cr, textLeft + (box.x1 - 6 - textLeft - textWidth) / 2, box.y0 + 25.5);
    cairo_show_text(cr, name);
}

void HelpPanel(cairo_t* cr) {
    SetSourceHex(cr, 0x000000, 0.5);
    // The shadow is offset 3 pixels, one more than the banners'.
    RoundedRectangle(cr, kHelpPanel.x0 + 3, kHelpPanel.y0 + 3, kHelpPanel.width(), kHelpPanel.height(), 10);
    cairo_fill(cr);
    SetSourceHex(cr, 0xFFFFFF);
    RoundedRectangle(cr, kHelpPanel.x0, kHelpPanel.y0, kHelpPanel.width(), kHelpPanel.height(), 10);
    cairo_fill(cr);
    SetSourceHex(cr, 0xB8ACE0);
    cairo_set_line_width(cr, 1);
    RoundedRectangle(cr, kHelpPanel.x0 + 0.5, kHelpPanel.y0 + 0.5, kHelpPanel.width() - 1, kHelpPanel.height() - 1, 10);
    cairo_stroke(cr);
}

void ArrowBar(cairo_t* cr, const Box& box, bool up) {
    PaleFill(cr, box, 3);
    // For an 11-pixel bar at 366, cx is 371.5, the middle of pixel 371.
    const double cx = box.x0 + box.width() / 2;
    // For kArrowUp the tip is at 33 and the base at 41, with the 8-pixel shaft from 41 to 49; the
    // down arrow mirrors this from y1 - 12.
    const double tip = up ? box.y0 + 13 : box.y1 - 12;
    const double base = up ? tip + 8 : tip - 8;
    SetSourceHex(cr, 0x000000);
    cairo_move_to(cr, cx, tip);
    cairo_line_to(cr, cx + 4.5, base);
    cairo_line_to(cr, cx - 4.5, base);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 1.5, up ? base : base - 8, 3, 8);
    cairo_fill(cr);
}

void Legend(cairo_t* cr) {
    for (int top : kLegendRows) {
        // Each legend cell is 10 pixels high, top to top + 9 inclusive.
        PaleFill(cr, {184, top, 278, top + 9}, 0);
        PaleFill(cr, {290, top, 310, top + 9}, 0);  // the example's row clues
    }
    for (int column = 0; column < 4; ++column) {  // the example's column clues
        // Column cells start 11 pixels apart, at 314, 325, 336 and 347, each 10 pixels wide and 13
        // high.
        const int left = kExample.x0 + 11 * column;
        PaleFill(cr, {left, 158, left + 9, 170}, 0);
    }
    // A horizontal ramp from dark to light grey across the example's 43 pixels.
    cairo_pattern_t* grey = cairo_pattern_create_linear(kExample.x0, 0, kExample.x1 + 1, 0);
    AddStopHex(grey, 0.0, 0x404040);
    AddStopHex(grey, 1.0, 0xC8C8C8);
    cairo_rectangle(cr, kExample.x0, kExample.y0, kExample.width(), kExample.height());
    DrawWithPattern(cr, grey, PatternUse::Fill);
}

}  // namespace

RgbImage MakeInfoBackground(const Typefaces& faces) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    // The version text and the OK button.
    DrawDarkGround(cr, kWidth, kHeight, 3, {{166, 214, 100, 14}, {292, 214, 68, 18}});
    LinkBanner(cr, faces, kLink1, "Home page", true);
    LinkBanner(cr, faces, kLink2, "Feedback", false);
    HelpPanel(cr);
    ArrowBar(cr, kArrowUp, true);
    ArrowBar(cr, kArrowDown, false);
    Legend(cr);
    return canvas.rgb();
}

}  // namespace korv
