// Layers of the dark ground: gradient, glows, lattice, filigree, sparkles and vignette.
#include "tools/assetgen/Decor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Canvas.h"
#include "tools/assetgen/Random.h"

namespace korv {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

void FillGradient(cairo_t* cr, int width, int height) {
    // Runs along the diagonal from the top-left corner, lightest there, to darkest at the
    // bottom-right.
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, width, height);
    AddStopHex(ground, 0.0, 0x1E1438);
    AddStopHex(ground, 0.55, 0x140D27);
    AddStopHex(ground, 1.0, 0x0A0614);
    DrawWithPattern(cr, ground, PatternUse::Paint);
}

void Glow(cairo_t* cr, double x, double y, double radius, std::uint32_t colour, double alpha) {
    // Full colour at the centre fading to transparent at the radius; beyond it the pattern adds
    // nothing, so painting the whole surface touches only the disc.
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    AddStopHex(glow, 0.0, colour, alpha);
    AddStopHex(glow, 1.0, colour, 0.0);
    DrawWithPattern(cr, glow, PatternUse::Paint);
}

// Diagonal lines both ways: a quiet reminder of the puzzle grid.
void Lattice(cairo_t* cr, int width, int height) {
    constexpr double kSpacing = 14;
    // Starts run from -(width + height), so lines entering from well beyond the left edge still
    // cross the canvas; each line moves height across for height down, at 45 degrees.
    const double reach = width + height;
    SetSourceHex(cr, 0x8070C0, 0.05);
    cairo_set_line_width(cr, 1);
    for (double d = -reach; d < reach; d += kSpacing) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + height, height);
        cairo_move_to(cr, d, height);
        cairo_line_to(cr, d + height, 0);
    }
    cairo_stroke(cr);
}

void Sparkles(cairo_t* cr, int width, int height, Random& random) {
    // One sparkle per 900 pixels: 348 x 348 gives 121104 / 900 = 134.
    const int count = width * height / 900;
    for (int i = 0; i < count; ++i) {
        const double x = random.range(0, width);
        const double y = random.range(0, height);
        const double size = random.range(0.4, 1.1);
        SetSourceHex(cr, 0xD8CCFF, random.range(0.08, 0.45));
        cairo_arc(cr, x, y, size, 0, kTwoPi);
        cairo_fill(cr);
        if (size > 0.95) {  // the brightest get a little cross of light
            SetSourceHex(cr, 0xD8CCFF, 0.18);
            cairo_set_line_width(cr, 0.6);
            cairo_move_to(cr, x - 3, y);
            cairo_line_to(cr, x + 3, y);
            cairo_move_to(cr, x, y - 3);
            cairo_line_to(cr, x, y + 3);
            cairo_stroke(cr);
        }
    }
}

// Clips drawing to everything but the quiet zones, with a margin so that no stroke reaches into them.
void ClipOutQuiet(cairo_t* cr, int width, int height, const std::vector<QuietZone>& quiet) {
    constexpr double kMargin = 4;
    cairo_rectangle(cr, 0, 0, width, height);
    for (const QuietZone& zone : quiet) {
        // Under the even-odd rule each zone rectangle inside the full rectangle becomes a hole in
        // the clip.
        cairo_rectangle(cr, zone.x - kMargin, zone.y - kMargin, zone.width + 2 * kMargin, zone.height + 2 * kMargin);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The fill rule is put back so later fills are not even-odd; the clip itself stays until the
    // matching restore.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Vignette(cairo_t* cr, int width, int height) {
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    // Transparent within 30 percent of the shorter side, darkening to 55 percent black at the
    // corners: 348 x 348 gives 104.4 out to about 246.1.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx, cy, std::min(width, height) * 0.3, cx, cy,
                                                         std::hypot(cx, cy));
    AddStopHex(shade, 0.0, 0x000000, 0.0);
    AddStopHex(shade, 1.0, 0x000000, 0.55);
    DrawWithPattern(cr, shade, PatternUse::Paint);
}

}  // namespace

void DrawScroll(cairo_t* cr, double x, double y, double radius, double startAngle, double turns, bool clockwise) {
    // The curl's centre sits one radius away from the start, so the stroke begins tangent to a straight run.
    const double direction = clockwise ? 1.0 : -1.0;
    const double cx = x - radius * std::cos(startAngle);
    const double cy = y - radius * std::sin(startAngle);
    constexpr int kSteps = 90;
    cairo_move_to(cr, x, y);
    for (int i = 1; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        // A positive direction turns clockwise on screen, since cairo's y axis points down.
        const double angle = startAngle + direction * turns * kTwoPi * t;
        // The radius shrinks linearly to 15 percent, so the curl tightens into a spiral ending
        // where the bead is drawn.
        const double r = radius * (1.0 - 0.85 * t);
        cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_stroke(cr);
    // A small bead ends the curl.
    const double endAngle = startAngle + direction * turns * kTwoPi;
    cairo_arc(cr, cx + 0.15 * radius * std::cos(endAngle), cy + 0.15 * radius * std::sin(endAngle),
              std::max(0.8, radius * 0.09), 0, kTwoPi);
    cairo_fill(cr);
}

void DrawDarkGround(cairo_t* cr, int width, int height, unsigned seed, const std::vector<QuietZone>& quiet) {
    // Every random value below comes from this one generator in the order of the layers, so adding
    // or reordering a layer shifts the values the later ones get.
    Random random(seed);
    cairo_save(cr);
    FillGradient(cr, width, height);
    for (int i = 0; i < 3; ++i) {
        Glow(cr, random.range(0, width), random.range(0, height), random.range(0.35, 0.6) * std::max(width, height),
             0x3C2A78, 0.35);
    }
    Lattice(cr, width, height);
    // The inner save confines the quiet-zone clip to the scrolls and sparkles; the gradient, glows
    // and lattice above cover the zones, and so does the vignette after the restore.
    cairo_save(cr);
    ClipOutQuiet(cr, width, height, quiet);

    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // At least four scrolls, otherwise one per 9000 pixels: 348 x 348 gives 13.
    const int scrolls = std::max(4, width * height / 9000);
    for (int i = 0; i < scrolls; ++i) {
        const double x = random.range(0, width);
        const double y = random.range(0, height);
        const double radius = random.range(10, 28);
        const double angle = random.range(0, kTwoPi);
        const bool clockwise = random.uniform() < 0.5;
        cairo_set_line_width(cr, random.range(1.0, 2.0));
        SetSourceHex(cr, 0x7A64B8, random.range(0.18, 0.32));
        DrawScroll(cr, x, y, radius, angle, random.range(1.2, 1.9), clockwise);
        // A twin curl the other way makes the familiar S of a scroll ornament.
        const double tx = x + 2 * radius * std::cos(angle) * 0.9;
        const double ty = y + 2 * radius * std::sin(angle) * 0.9;
        DrawScroll(cr, tx, ty, radius * 0.7, angle + std::numbers::pi, random.range(1.0, 1.6), clockwise);
    }
    Sparkles(cr, width, height, random);
    cairo_restore(cr);
    Vignette(cr, width, height);
    // Restores the state saved at the start, leaving the caller's context as it was.
    cairo_restore(cr);
}

}  // namespace korv
