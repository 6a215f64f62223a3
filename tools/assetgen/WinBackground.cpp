// The win window's background: red fading to black, a dark trophy in rays of light, and gold lettering.
#include "tools/assetgen/Artwork.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Random.h"

namespace korv {
namespace {

constexpr int kWidth = 305;
constexpr int kHeight = 142;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// With eleven stops the red scales by (1-t)^1.6, so halfway across it is about 0.33 of full, and
// black at the right edge.
void RedToBlack(cairo_t* cr) {
    // Eased so that the red still glows where the animation frame ends.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, kWidth, 0);
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        const double red = std::pow(1.0 - t, 1.6);
        cairo_pattern_add_color_stop_rgb(shade, t, 0.93 * red, 0.04 * red, 0.03 * red);
    }
    DrawWithPattern(cr, shade, PatternUse::Paint);
}

void Rays(cairo_t* cr, double cx, double cy) {
    constexpr int kRays = 18;
    // Eighteen wedges all start at the centre. Each wedge is 0.56 of its 20-degree slot wide and
    // 260 px long, so it runs past the frame. They form one path that is filled once.
    for (int i = 0; i < kRays; ++i) {
        const double a = kTwoPi * i / kRays;
        const double spread = kTwoPi / kRays * 0.28;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 260 * std::cos(a - spread), cy + 260 * std::sin(a - spread));
        cairo_line_to(cr, cx + 260 * std::cos(a + spread), cy + 260 * std::sin(a + spread));
        cairo_close_path(cr);
    }
    // The fill is translucent black, 0.55 opaque at radius 5 and fully transparent by radius 150.
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 5, cx, cy, 150);
    AddStopHex(fade, 0.0, 0x000000, 0.55);
    AddStopHex(fade, 1.0, 0x000000, 0.0);
    DrawWithPattern(cr, fade, PatternUse::Fill);
}

// The path is symmetric about cx: the bowl narrows to a 10 px stem, the stem flares to a foot at
// top+66, and two plinth rectangles follow down to top+80. The caller fills it.
void TrophyPath(cairo_t* cr, double cx, double top) {
    // Cup.
    cairo_move_to(cr, cx - 26, top);
    cairo_line_to(cr, cx + 26, top);
    cairo_curve_to(cr, cx + 26, top + 30, cx + 14, top + 42, cx + 5, top + 46);
    cairo_line_to(cr, cx + 5, top + 56);
    cairo_curve_to(cr, cx + 5, top + 60, cx + 14, top + 62, cx + 16, top + 66);
    cairo_line_to(cr, cx - 16, top + 66);
    cairo_curve_to(cr, cx - 14, top + 62, cx - 5, top + 60, cx - 5, top + 56);
    cairo_line_to(cr, cx - 5, top + 46);
    cairo_curve_to(cr, cx - 14, top + 42, cx - 26, top + 30, cx - 26, top);
    cairo_close_path(cr);
    // Plinth.
    cairo_rectangle(cr, cx - 22, top + 66, 44, 6);
    cairo_rectangle(cr, cx - 26, top + 72, 52, 8);
}

void Trophy(cairo_t* cr, double cx, double top) {
    cairo_save(cr);
    cairo_set_line_width(cr, 5);
    SetSourceHex(cr, 0x190404);
    // Handles.
    cairo_arc(cr, cx - 26, top + 14, 11, 0.5 * std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_stroke(cr);
    cairo_arc_negative(cr, cx + 26, top + 14, 11, 0.5 * std::numbers::pi, -0.5 * std::numbers::pi);
    cairo_stroke(cr);
    TrophyPath(cr, cx, top);
    cairo_pattern_t* body = cairo_pattern_create_linear(cx - 26, 0, cx + 26, 0);
    AddStopHex(body, 0.0, 0x2A0808);
    AddStopHex(body, 0.35, 0x3C0E0C);
    AddStopHex(body, 1.0, 0x0E0202);
    FillAndOutline(cr, body, 0xC0302A, 0.45, 1);
    // A star on the cup.
    SetSourceHex(cr, 0x7A1A14, 0.8);
    // The star has ten points that alternate between radii 9 and 3.8. It starts straight up and
    // steps 36 degrees each time, centred 20 px below the rim.
    for (int i = 0; i < 10; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 5;
        const double r = i % 2 == 0 ? 9 : 3.8;
        const double x = cx + r * std::cos(a);
        const double y = top + 20 + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Confetti(cairo_t* cr) {
    Random random(5);
    // From a fixed seed, this draws 40 small rotated strips in x 110 to 305 and y 0 to 95. The
    // colour is chosen by thirds of `hue`.
    for (int i = 0; i < 40; ++i) {
        const double x = random.range(110, kWidth);
        const double y = random.range(0, 95);
        const double hue = random.uniform();
        SetSourceHex(cr, hue < 0.33 ? 0xFFD060 : hue < 0.66 ? 0xFF6A50 : 0xF8F0E0, random.range(0.25, 0.6));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, random.range(0, kTwoPi));
        cairo_rectangle(cr, -1.5, -0.7, 3, 1.4);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Lettering(cairo_t* cr, const Typefaces& faces, const char* text, double size, double right, double baseline) {
    cairo_save(cr);
    cairo_set_font_face(cr, faces.brush);
    cairo_set_font_size(cr, size);
    // Subtracting the text width right-aligns the text on `right`.
    const double x = right - TextWidth(cr, faces.brush, size, text);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text);
    SetSourceHex(cr, 0x000000, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The dark outline keeps its path, so the gold fill, running from the top 0.8 of `size` down
    // to the baseline, covers the inner half of the stroke.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, baseline - size * 0.8, 0, baseline);
    AddStopHex(gold, 0.0, 0xFFF4C0);
    AddStopHex(gold, 0.5, 0xFFD458);
    AddStopHex(gold, 1.0, 0xE89A20);
    DrawWithPattern(cr, gold, PatternUse::Fill);
    cairo_restore(cr);
}

}  // namespace

// WinFrames' backdrop also calls this, so the animation's right edge can blend into the same
// ground.
void PaintWinGround(cairo_t* cr) {
    RedToBlack(cr);
    Rays(cr, 215, 40);
}

RgbImage MakeWinBackground(const Typefaces& faces) {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    // Draw order sets the layering: ground, then confetti, then the trophy, then both lines of
    // lettering, right-aligned at x 296.
    PaintWinGround(cr);
    Confetti(cr);
    Trophy(cr, 215, 10);
    Lettering(cr, faces, "Well done!", 24, 296, 114);
    Lettering(cr, faces, "Puzzle solved", 17, 296, 135);
    return canvas.rgb();
}

}  // namespace korv
