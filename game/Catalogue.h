// The built-in puzzles, each a title and its picture, in the order the settings chooser offers them.
#pragma once

#include <array>
#include <string_view>

#include "game/BuiltInPictures.h"

namespace korv {

struct PuzzleEntry {
    std::string_view title;
    const BuiltInPicture& picture;
};

inline constexpr std::array<std::string_view, 2> kPuzzleTitles = {"Harrow field", "Quill parade"};

extern const std::array<PuzzleEntry, 2> PuzzleCatalogue;

}  // namespace korv
