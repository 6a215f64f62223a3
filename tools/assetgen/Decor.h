// The dark decorative ground that the window backgrounds share.
#pragma once

#include <cairo.h>

#include <vector>

namespace korv {

// A place where white text or a button will stand: no ornament is drawn there.
struct QuietZone {
    double x, y, width, height;
};

// Fills the whole canvas: a deep violet ground with soft glows, a faint lattice,
// curling filigree and scattered sparkles, darkened towards the edges. The seed varies the layout.
void DrawDarkGround(cairo_t* cr, int width, int height, unsigned seed, const std::vector<QuietZone>& quiet = {});

// One curling scroll of filigree from (x, y), turning `turns` times while it shrinks to nothing.
void DrawScroll(cairo_t* cr, double x, double y, double radius, double startAngle, double turns, bool clockwise);

}  // namespace korv
