// The game's emblem: a light brown medallion holding a small solved puzzle.
#pragma once

#include <cairo.h>

namespace korv {

void DrawEmblem(cairo_t* cr, double centreX, double centreY, double radius);

}  // namespace korv
