// The catalogue table, pairing each title with its built-in picture, and the rule of numbered titles.
#include "game/Catalogue.h"

#include <cstddef>

#include "game/GradedPictures.h"
#include "game/PictureGenerator.h"
#include "game/SolverGrid.h"

namespace korv {

// The order follows kPuzzleTitles, so each title is paired with its own picture, and
// PictureOfTitle looks a title up here before it tries the numbered rule.
constinit const std::array<PuzzleEntry, 2> PuzzleCatalogue = {{
    {kPuzzleTitles[0], kHarrowFieldPicture},
    {kPuzzleTitles[1], kQuillParadePicture},
}};

namespace {

// The number of the digits that follow a prefix, under the title rule.
std::optional<int> TitleNumber(std::string_view digits) {
    // Without a leading zero, the smallest number is 1.
    static_assert(kFirstPictureNumber == 1);
    // An empty tail or a leading zero gives no number, so "" and "07" are refused and each number
    // has one spelling.
    if (digits.empty() || digits.front() == '0') return std::nullopt;
    int number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') return std::nullopt;
        // The digits "42" give 4 and then 42.
        number = number * 10 + (digit - '0');
        // Checked at every digit, so that a long text cannot overflow.
        if (number > kLastPictureNumber) return std::nullopt;
    }
    return number;
}

}  // namespace

// The first prefix that matches decides the result. If its digits fail, no later prefix is tried.
// The prefix's place in kFamilyTitlePrefixes becomes the PictureFamily, so that list must keep the
// enum's order.
std::optional<NumberedTitle> ReadNumberedTitle(std::string_view title) {
    for (std::size_t family = 0; family < kFamilyTitlePrefixes.size(); ++family) {
        const std::string_view prefix = kFamilyTitlePrefixes[family];
        if (!title.starts_with(prefix)) continue;
        const std::optional<int> number = TitleNumber(title.substr(prefix.size()));
        if (!number) return std::nullopt;
        return NumberedTitle{static_cast<PictureFamily>(family), *number};
    }
    return std::nullopt;
}

// Only titles of the Random family give a number here; graded titles give none.
std::optional<int> GeneratedPictureNumber(std::string_view title) {
    const std::optional<NumberedTitle> numbered = ReadNumberedTitle(title);
    if (!numbered || numbered->family != PictureFamily::Random) return std::nullopt;
    return numbered->number;
}

// Random has no fixed grade, and each graded family maps to the grade of the same name. The last
// return covers a value outside the enum.
std::optional<Grade> FamilyGrade(PictureFamily family) {
    switch (family) {
        case PictureFamily::Random: return std::nullopt;
        case PictureFamily::Easy: return Grade::Easy;
        case PictureFamily::Medium: return Grade::Medium;
        case PictureFamily::Hard: return Grade::Hard;
        case PictureFamily::Expert: return Grade::Expert;
    }
    return std::nullopt;
}

bool NamesPicture(std::string_view title) {
    for (const std::string_view builtIn : kPuzzleTitles)
        if (title == builtIn) return true;
    // Every number the title rule reads names a picture, of every family.
    return ReadNumberedTitle(title).has_value();
}

// Built-in titles are found first. A Random number is drawn by GeneratePicture, and a graded
// family's number is looked up by grade.
std::optional<BuiltInPicture> PictureOfTitle(std::string_view title) {
    for (const PuzzleEntry& entry : PuzzleCatalogue)
        if (title == entry.title) return entry.picture;
    const std::optional<NumberedTitle> numbered = ReadNumberedTitle(title);
    if (!numbered) return std::nullopt;
    const std::optional<Grade> grade = FamilyGrade(numbered->family);
    if (!grade) return GeneratePicture(numbered->number);
    return GradedPicture(*grade, numbered->number);
}

// A graded family's grade comes from its title without building a picture. Built-in and Random
// titles get their picture built, and then it is graded from its clues.
std::optional<Grade> GradeOfTitle(std::string_view title) {
    const std::optional<NumberedTitle> numbered = ReadNumberedTitle(title);
    if (numbered && numbered->family != PictureFamily::Random) return FamilyGrade(numbered->family);
    const std::optional<BuiltInPicture> picture = PictureOfTitle(title);
    if (!picture) return std::nullopt;
    return GradeOf(GameCluesOf(*picture));
}

// Writes the title that ReadNumberedTitle reads back, for numbers in range: the family's prefix
// followed by the number.
std::string NumberedTitleText(NumberedTitle title) {
    return std::string(kFamilyTitlePrefixes[static_cast<std::size_t>(title.family)]) + std::to_string(title.number);
}

// Built-in and unknown titles both count as Random.
PictureFamily FamilyOfTitle(std::string_view title) {
    const std::optional<NumberedTitle> numbered = ReadNumberedTitle(title);
    return numbered ? numbered->family : PictureFamily::Random;
}

// Expert pictures end where ExpertAttempts ends: with 30 attempts the last is 1 + 30 - 1 = 30.
// Every other family reaches kLastPictureNumber.
int LastReadyNumber(PictureFamily family) {
    if (family != PictureFamily::Expert) return kLastPictureNumber;
    return kFirstPictureNumber + static_cast<int>(ExpertAttempts().size()) - 1;
}

}  // namespace korv
