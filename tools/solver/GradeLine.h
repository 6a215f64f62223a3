// The line that tells a picture's grade and the reasoning solver's measures behind it.
#pragma once

#include <optional>
#include <ostream>

#include "game/Grades.h"
#include "game/PictureClues.h"

namespace korv {

// Writes "grade: hard  rounds 41  clue numbers 72  steps: overlap 30, simple spaces 12" (or "grade: none"
// and why) for the clues, of any size up to 20 x 20, and returns the grade.
std::optional<Grade> WriteGradeLine(std::ostream& out, const PictureClues& clues);

}  // namespace korv
