// Pictures drawn as rows of text, '#' filled and '.' blank, as the game's picture table writes them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/SolverGrid.h"

namespace korv {

// One row per non-empty line; a row may be written as a C string literal with a trailing comma,
// so rows copy straight between a picture file and the game's table. Throws std::invalid_argument
// on ragged rows, other characters, or a picture larger than the board.
Grid ParseTextPicture(std::string_view text);

std::string ToText(const Grid& grid);  // '?' for undecided cells

// The game's layout: index column * height + row, 1 filled, anything else blank.
Grid FromColumnMajor(std::span<const std::int32_t> cells, int width, int height);

}  // namespace korv
