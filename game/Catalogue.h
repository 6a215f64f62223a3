// The built-in puzzles, each a title and its picture, in the order the settings chooser offers them, and
// the titles that name a generated picture.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/BuiltInPictures.h"
#include "game/Grades.h"

namespace korv {

struct PuzzleEntry {
    std::string_view title;
    const BuiltInPicture& picture;
};

inline constexpr std::array<std::string_view, 2> kPuzzleTitles = {"Harrow field", "Quill parade"};

extern const std::array<PuzzleEntry, 2> PuzzleCatalogue;

// "Random 4711" names the generated picture of number 4711, "Hard 12" the picture of number 12 of the grade.
enum class PictureFamily { Random, Easy, Medium, Hard, Expert };

inline constexpr std::string_view kGeneratedTitlePrefix = "Random ";

// By family: each title is its prefix and a number.
inline constexpr std::array<std::string_view, 5> kFamilyTitlePrefixes = {kGeneratedTitlePrefix, "Easy ", "Medium ",
                                                                         "Hard ", "Expert "};

struct NumberedTitle {
    PictureFamily family = PictureFamily::Random;
    int number = 0;

    bool operator==(const NumberedTitle&) const = default;
};

// The family and number of a title made of a family's prefix and a number of the generator's range in
// decimal digits, without sign, leading zero or blank; nothing for any other title.
std::optional<NumberedTitle> ReadNumberedTitle(std::string_view title);

// The number of a "Random N" title; nothing for any other.
std::optional<int> GeneratedPictureNumber(std::string_view title);

// The grade of a graded family; nothing for Random.
std::optional<Grade> FamilyGrade(PictureFamily family);

// A built-in title, a generated one or a graded one, an expert number beyond the table too: a title that names a
// picture, found without making it.
bool NamesPicture(std::string_view title);

// The picture a title names (built-in, "Random N" or graded); nothing for any other title.
std::optional<BuiltInPicture> PictureOfTitle(std::string_view title);

// A graded title's grade, and a built-in or "Random N" picture's by its solve (a few milliseconds); nothing for
// a title that names no picture, or a picture no grade fits.
std::optional<Grade> GradeOfTitle(std::string_view title);

// The family's title of `number`: "Hard 12".
std::string NumberedTitleText(NumberedTitle title);

// The family of a numbered title; Random for a built-in title or any other, as a new picture after it is a
// generated one.
PictureFamily FamilyOfTitle(std::string_view title);

// The last number of the family whose picture is ready within a press: an expert one from the table.
int LastReadyNumber(PictureFamily family);

}  // namespace korv
