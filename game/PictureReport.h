// The maintainer's verdict on a picture: its clues, whether they have one solution, and where not.
#pragma once

#include <ostream>
#include <string_view>

#include "game/SolverGrid.h"

namespace korv {

// Writes the report and returns true when the picture is fit for the game: the clues, worked out
// from it, have it as their only solution, and no line has more runs than the board shows.
bool WritePictureReport(std::ostream& out, std::string_view name, const Grid& picture, const PictureClues& clues);

}  // namespace korv
