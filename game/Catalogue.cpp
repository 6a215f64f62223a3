// The catalogue table, pairing each title with its built-in picture, and the rule of generated titles.
#include "game/Catalogue.h"

#include "game/PictureGenerator.h"

namespace korv {

constinit const std::array<PuzzleEntry, 2> PuzzleCatalogue = {{
    {kPuzzleTitles[0], kHarrowFieldPicture},
    {kPuzzleTitles[1], kQuillParadePicture},
}};

std::optional<int> GeneratedPictureNumber(std::string_view title) {
    if (!title.starts_with(kGeneratedTitlePrefix)) return std::nullopt;
    const std::string_view digits = title.substr(kGeneratedTitlePrefix.size());
    // Without a leading zero, the smallest number is 1.
    static_assert(kFirstPictureNumber == 1);
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        number = number * 10 + (digit - '0');
        // Checked at every digit, so that a long text cannot overflow.
        if (number > kLastPictureNumber) return std::nullopt;
    }
    return number;
}

bool NamesPicture(std::string_view title) {
    for (const std::string_view builtIn : kPuzzleTitles)
        if (title == builtIn) return true;
    return GeneratedPictureNumber(title).has_value();
}

}  // namespace korv
