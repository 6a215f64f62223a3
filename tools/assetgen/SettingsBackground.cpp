// The settings window's background: a framed moonlit landscape, two dark cogs and dark ground for the controls.
#include "tools/assetgen/Artwork.h"

#include <cmath>
#include <numbers>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Decor.h"
#include "tools/assetgen/Random.h"

namespace korv {
namespace {

constexpr int kWidth = 392;
constexpr int kHeight = 241;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The picture inside the frame, in canvas coordinates.
constexpr double kPictureLeft = 18;
constexpr double kPictureTop = 18;
constexpr double kPictureRight = 167;
constexpr double kPictureBottom = 223;

// The ridge mixes two sines weighted 0.6 and 0.4, so it stays within amplitude of baseY: the far
// hills at 150 with 14 range from 136 to 164.
void Hills(cairo_t* cr, double baseY, double amplitude, double wavelength, double phase, std::uint32_t colour) {
    cairo_move_to(cr, kPictureLeft, kPictureBottom);
    // Stepping to kPictureRight + 1 carries the ridge past the clip edge; the path then closes
    // along the picture's bottom.
    for (double x = kPictureLeft; x <= kPictureRight + 1; x += 1) {
        const double y = baseY - amplitude * (0.6 * std::sin(x / wavelength + phase) +
                                              0.4 * std::sin(x / (wavelength * 0.43) + phase * 1.7));
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, kPictureRight + 1, kPictureBottom);
    cairo_close_path(cr);
    SetSourceHex(cr, colour);
    cairo_fill(cr);
}

void Tree(cairo_t* cr, double x, double groundY, double height) {
    SetSourceHex(cr, 0x0B0816);
    // A trunk 2.4 pixels wide at the ground, narrowing to 1.2 at 35 percent of the height.
    cairo_move_to(cr, x - 1.2, groundY);
    cairo_line_to(cr, x - 0.6, groundY - height * 0.35);
    cairo_line_to(cr, x + 0.6, groundY - height * 0.35);
    cairo_line_to(cr, x + 1.2, groundY);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Three tiers of a fir.
    for (int tier = 0; tier < 3; ++tier) {
        // Tier bottoms sit at 25, 47 and 69 percent of the height with half widths of 26, 20 and
        // 14 percent; each tier is 40 percent tall, so a 44-pixel fir reaches about 48 pixels
        // above groundY.
        const double bottom = groundY - height * (0.25 + 0.22 * tier);
        const double half = height * (0.26 - 0.06 * tier);
        cairo_move_to(cr, x - half, bottom);
        cairo_line_to(cr, x, bottom - height * 0.4);
        cairo_line_to(cr, x + half, bottom);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void Landscape(cairo_t* cr) {
    cairo_save(cr);
    // Everything until the restore is clipped to the picture, so stars, halo and hills stay off
    // the frame.
    cairo_rectangle(cr, kPictureLeft, kPictureTop, kPictureRight - kPictureLeft, kPictureBottom - kPictureTop);
    cairo_clip(cr);

    // The sky ends at y 150; below that cairo's default pad extend keeps its last colour, which
    // the hills and lake then cover.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, kPictureTop, 0, 150);
    AddStopHex(sky, 0.0, 0x0D1030);
    AddStopHex(sky, 0.6, 0x3A2F6E);
    AddStopHex(sky, 1.0, 0xB07A9A);
    DrawWithPattern(cr, sky, PatternUse::Paint);

    // A fixed seed gives the same 70 stars on every run, all above y 120.
    Random random(7);
    for (int i = 0; i < 70; ++i) {
        SetSourceHex(cr, 0xFFF6E0, random.range(0.3, 0.9));
        cairo_arc(cr, random.range(kPictureLeft, kPictureRight), random.range(kPictureTop, 120), random.range(0.3, 0.8),
                  0, kTwoPi);
        cairo_fill(cr);
    }

    // The moon with its halo.
    const double moonX = 122;
    const double moonY = 58;
    // The halo is painted over the whole clip, fading from radius 8 to nothing at 45.
    cairo_pattern_t* halo = cairo_pattern_create_radial(moonX, moonY, 8, moonX, moonY, 45);
    AddStopHex(halo, 0.0, 0xFFF2D0, 0.45);
    AddStopHex(halo, 1.0, 0xFFF2D0, 0.0);
    DrawWithPattern(cr, halo, PatternUse::Paint);
    cairo_pattern_t* moon = cairo_pattern_create_radial(moonX - 3, moonY - 3, 1, moonX, moonY, 12);
    AddStopHex(moon, 0.0, 0xFFFBEA);
    AddStopHex(moon, 1.0, 0xE9D8A8);
    cairo_arc(cr, moonX, moonY, 11, 0, kTwoPi);
    DrawWithPattern(cr, moon, PatternUse::Fill);
    SetSourceHex(cr, 0xCDB98A, 0.5);
    // Both craters share one path and one fill.
    cairo_arc(cr, moonX + 3, moonY + 2, 2.5, 0, kTwoPi);
    cairo_arc(cr, moonX - 4, moonY + 4, 1.6, 0, kTwoPi);
    cairo_fill(cr);

    // The far ridge goes first, so the darker near ridge at 165 covers its lower part.
    Hills(cr, 150, 14, 21, 0.4, 0x3B2D5E);
    Hills(cr, 165, 11, 15, 2.1, 0x261C45);

    // A still lake with the moon's path on it.
    cairo_pattern_t* lake = cairo_pattern_create_linear(0, 170, 0, kPictureBottom);
    AddStopHex(lake, 0.0, 0x4A3A72);
    AddStopHex(lake, 1.0, 0x120D26);
    // The lake starts at y 172 and hides the foot of both ridges; its gradient starts at 170.
    cairo_rectangle(cr, kPictureLeft, 172, kPictureRight - kPictureLeft, kPictureBottom - 172);
    DrawWithPattern(cr, lake, PatternUse::Fill);
    // Nine strips, 5.5 pixels apart from 176, narrow from 20 pixels to about 10 and fade from 0.55
    // to 0.15; odd strips shift 2 pixels right, which breaks up the reflection.
    for (int i = 0; i < 9; ++i) {
        const double y = 176 + i * 5.5;
        const double half = 10 - i * 0.6;
        SetSourceHex(cr, 0xFFF2D0, 0.55 - i * 0.05);
        cairo_rectangle(cr, moonX - half + (i % 2) * 2, y, 2 * half, 1.2);
        cairo_fill(cr);
    }

    // Near shore with firs.
    cairo_move_to(cr, kPictureLeft, kPictureBottom);
    cairo_line_to(cr, kPictureLeft, 180);
    cairo_curve_to(cr, 40, 176, 60, 186, 78, 200);
    cairo_curve_to(cr, 90, 210, 110, 214, 130, kPictureBottom);
    cairo_close_path(cr);
    SetSourceHex(cr, 0x0B0816);
    cairo_fill(cr);
    Tree(cr, 30, 182, 44);
    Tree(cr, 46, 185, 30);
    Tree(cr, 60, 192, 22);
    cairo_restore(cr);
}

void Frame(cairo_t* cr) {
    // Carved bronze: a bevelled moulding around the picture, with a dark shadow line inside.
    cairo_save(cr);
    // Under the even-odd rule the outer rectangle less the picture leaves an 8-pixel ring: outer
    // 10 to 175 by 10 to 231, picture 18 to 167 by 18 to 223.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 10, 10, 165, 221);
    cairo_rectangle(cr, kPictureLeft, kPictureTop, kPictureRight - kPictureLeft, kPictureBottom - kPictureTop);
    cairo_pattern_t* bronze = cairo_pattern_create_linear(10, 10, 175, 231);
    AddStopHex(bronze, 0.0, 0xE2BE84);
    AddStopHex(bronze, 0.45, 0x9C6E3A);
    AddStopHex(bronze, 0.55, 0xB8864E);
    AddStopHex(bronze, 1.0, 0x5A3A1C);
    DrawWithPattern(cr, bronze, PatternUse::Fill);

    cairo_set_line_width(cr, 1);
    SetSourceHex(cr, 0xF6DDB0, 0.8);
    // Light on the top and left, dark on the right and bottom, for a bevel lit from the top left;
    // half-pixel coordinates keep the 1-pixel lines sharp.
    cairo_move_to(cr, 10.5, 230.5);
    cairo_line_to(cr, 10.5, 10.5);
    cairo_line_to(cr, 174.5, 10.5);
    cairo_stroke(cr);
    SetSourceHex(cr, 0x3A240E);
    cairo_move_to(cr, 174.5, 10.5);
    cairo_line_to(cr, 174.5, 230.5);
    cairo_line_to(cr, 10.5, 230.5);
    cairo_stroke(cr);
    SetSourceHex(cr, 0x2A1A0A);
    // This 1-pixel line falls on the pixels just outside the picture on all four sides.
    cairo_rectangle(cr, kPictureLeft - 0.5, kPictureTop - 0.5, kPictureRight - kPictureLeft + 1,
                    kPictureBottom - kPictureTop + 1);
    cairo_stroke(cr);
    SetSourceHex(cr, 0x6A4520, 0.7);
    cairo_rectangle(cr, 13.5, 13.5, 158, 214);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Cog(cairo_t* cr, double cx, double cy, double radius, int teeth, double turn) {
    // Teeth stand 16 percent of the radius above the root circle.
    const double depth = radius * 0.16;
    cairo_new_path(cr);
    for (int i = 0; i < teeth; ++i) {
        const double a = turn + kTwoPi * i / teeth;
        const double step = kTwoPi / teeth;
        // Each step draws a root arc over its first 45 percent and a tip arc over 55 to 95
        // percent; cairo joins consecutive arcs with straight lines, which form the flanks. With
        // 14 teeth a step is about 0.449 radians.
        cairo_arc(cr, cx, cy, radius - depth, a, a + step * 0.45);
        cairo_arc(cr, cx, cy, radius, a + step * 0.55, a + step * 0.95);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hub hole is traced the opposite way round, so under cairo's default winding rule it is
    // left unfilled.
    cairo_arc_negative(cr, cx, cy, radius * 0.32, kTwoPi, 0);
    cairo_pattern_t* metal = cairo_pattern_create_linear(cx - radius, cy - radius, cx + radius, cy + radius);
    AddStopHex(metal, 0.0, 0x2C2152);
    AddStopHex(metal, 1.0, 0x120C26);
    FillAndOutline(cr, metal, 0x5A4A96, 0.55, 1.2);
    // Spokes and hub ring.
    SetSourceHex(cr, 0x0A0718, 0.8);
    cairo_set_line_width(cr, radius * 0.1);
    // Five spokes from 36 to 70 percent of the radius, stroked together at a tenth of the radius
    // wide.
    for (int i = 0; i < 5; ++i) {
        const double a = turn + kTwoPi * i / 5;
        cairo_move_to(cr, cx + radius * 0.36 * std::cos(a), cy + radius * 0.36 * std::sin(a));
        cairo_line_to(cr, cx + radius * 0.7 * std::cos(a), cy + radius * 0.7 * std::sin(a));
    }
    cairo_stroke(cr);
    SetSourceHex(cr, 0x4A3C80, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, cx, cy, radius * 0.72, 0, kTwoPi);
    cairo_stroke(cr);
}

}  // namespace

RgbImage MakeSettingsBackground() {
    Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.cr();
    // Captions, chooser and check box; the two buttons.
    DrawDarkGround(cr, kWidth, kHeight, 2, {{204, 20, 156, 76}, {208, 213, 148, 18}});
    // The large cog spans x 200 to 304 and y 100 to 204, below the controls' quiet zone that ends
    // at y 96.
    Cog(cr, 252, 152, 52, 14, 0.1);
    Cog(cr, 333, 128, 33, 10, 0.3);
    Frame(cr);
    Landscape(cr);
    return canvas.rgb();
}

}  // namespace korv
