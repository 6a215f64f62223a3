// The built-in puzzles, each a title and its picture, in the order the settings chooser offers them, and
// the titles that name a generated picture.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/BuiltInPictures.h"

namespace korv {

struct PuzzleEntry {
    std::string_view title;
    const BuiltInPicture& picture;
};

inline constexpr std::array<std::string_view, 2> kPuzzleTitles = {"Harrow field", "Quill parade"};

extern const std::array<PuzzleEntry, 2> PuzzleCatalogue;

// "Random 4711" names the generated picture of number 4711.
inline constexpr std::string_view kGeneratedTitlePrefix = "Random ";

// The number of a title made of kGeneratedTitlePrefix and a number of the generator's range in decimal
// digits, without sign, leading zero or blank; nothing for any other title.
std::optional<int> GeneratedPictureNumber(std::string_view title);

// A built-in title or a generated one: a title that names a picture, found without making it.
bool NamesPicture(std::string_view title);

}  // namespace korv
