// The maintainer's verdict on a picture: its clues, whether they have one solution, and where not.
#pragma once

#include <ostream>
#include <string_view>

#include "tools/solver/Grid.h"

namespace korv {

// The board shows six clue numbers a line; a line with more would hide its first runs.
inline constexpr int kMaxRunsPerLine = 6;

// Writes the report and returns true when the picture is fit for the game: the only solution of
// its own clues, and no line with more than kMaxRunsPerLine runs.
bool WritePictureReport(std::ostream& out, std::string_view name, const Grid& picture);

}  // namespace korv
