// The grade rules at their thresholds, the grades of pinned pictures, and the graded titles' pictures: each
// unique, of its grade, and pinned, from the expert table as its tool makes it and from the search beyond it.
#include "game/Grades.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "game/Catalogue.h"
#include "game/GradedPictures.h"
#include "game/GridSolver.h"
#include "game/PictureGenerator.h"
#include "game/TextPicture.h"
#include "tests/game/PictureDigest.h"

namespace korv {

// The grade by name in the names of the tests of each grade.
static void PrintTo(Grade grade, std::ostream* out) { *out << GradeName(grade); }

namespace {

// One row of the threshold table: the rounds, the counts of the varied step kinds, the longest run
// of contradictions, the solve's outcome, and the grade expected, with no grade when none applies.
struct MeasuresCase {
    const char* name;
    int rounds;
    int markedOverlap;
    int markedSpaces;
    int fullLine;
    int contradictions;
    int contradictionsInARow;
    SolveOutcome outcome;
    std::optional<Grade> grade;
};

// Every case gets 40 Overlap steps, so the simple kind is always present and only the varied
// fields can move the grade.
SolveMeasures MeasuresOf(const MeasuresCase& c) {
    SolveMeasures m;
    m.rounds = c.rounds;
    m.steps[KindIndex(Reasoning::Overlap)] = 40;
    m.steps[KindIndex(Reasoning::MarkedOverlap)] = c.markedOverlap;
    m.steps[KindIndex(Reasoning::MarkedSpaces)] = c.markedSpaces;
    m.steps[KindIndex(Reasoning::FullLine)] = c.fullLine;
    m.steps[KindIndex(Reasoning::Contradiction)] = c.contradictions;
    m.contradictionsInARow = c.contradictionsInARow;
    m.outcome = c.outcome;
    return m;
}

// The cases show each bound. Up to kEasyMostRounds rounds with only simple kinds is Easy, and one
// more round is Medium. One MarkedSpaces step makes Medium. With 12 MarkedOverlap, 8 MarkedSpaces
// steps stay Medium and 9 make Hard. Rounds past kMediumMostRounds make Hard, and so does any
// FullLine step. Contradictions taken one at a time give Expert. Two in a row, a stall or a stop
// at the bounds give no grade.
TEST(GradeOf, SetsTheGradesApartAtTheirThresholds) {
    constexpr SolveOutcome kLines = SolveOutcome::SolvedByLines;
    constexpr SolveOutcome kContradictions = SolveOutcome::SolvedWithContradictions;
    for (const MeasuresCase& c : {
             MeasuresCase{"simple kinds, rounds at the easy bound", kEasyMostRounds, 0, 0, 0, 0, 0, kLines, Grade::Easy},
             MeasuresCase{"simple kinds, one round more", kEasyMostRounds + 1, 0, 0, 0, 0, 0, kLines, Grade::Medium},
             MeasuresCase{"one step from the filled cells", 10, 0, 1, 0, 0, 0, kLines, Grade::Medium},
             MeasuresCase{"steps from the filled cells at the bound", 10, 12, 8, 0, 0, 0, kLines, Grade::Medium},
             MeasuresCase{"one step from the filled cells more", 10, 12, 9, 0, 0, 0, kLines, Grade::Hard},
             MeasuresCase{"rounds at the medium bound", kMediumMostRounds, 1, 0, 0, 0, 0, kLines, Grade::Medium},
             MeasuresCase{"one round more", kMediumMostRounds + 1, 0, 0, 0, 0, 0, kLines, Grade::Hard},
             MeasuresCase{"a full line step, else easy", 10, 0, 0, 1, 0, 0, kLines, Grade::Hard},
             MeasuresCase{"contradictions, one at a time", 30, 5, 0, 0, 3, 1, kContradictions, Grade::Expert},
             MeasuresCase{"two contradictions in a row", 30, 5, 0, 0, 3, 2, kContradictions, std::nullopt},
             MeasuresCase{"stalled", 30, 5, 0, 0, 1, 1, SolveOutcome::Stalled, std::nullopt},
             MeasuresCase{"stopped at its bounds", 10, 0, 0, 0, 0, 0, SolveOutcome::Stopped, std::nullopt},
         })
        EXPECT_EQ(GradeOf(MeasuresOf(c)), c.grade) << c.name;
}

// Pins the grades of both built-in pictures and four generated numbers; a failure prints the
// picture as text.
TEST(GradeOf, GradesTheBuiltInAndSomeGeneratedPictures) {
    struct Pinned {
        BuiltInPicture picture;
        Grade grade;
    };
    for (const Pinned& pinned : {Pinned{kHarrowFieldPicture, Grade::Hard}, Pinned{kQuillParadePicture, Grade::Medium},
                                 Pinned{GeneratePicture(1), Grade::Medium}, Pinned{GeneratePicture(2), Grade::Easy},
                                 Pinned{GeneratePicture(5), Grade::Hard}, Pinned{GeneratePicture(10), Grade::Medium}})
        EXPECT_EQ(GradeOf(GameCluesOf(pinned.picture)), pinned.grade)
            << ToText(FromColumnMajor(pinned.picture, kBoardSide, kBoardSide));
}

// For sixty generated numbers, each must have a grade. HasGrade must then be true for exactly that
// grade among Easy, Medium and Hard, however early it ends the solve.
TEST(HasGrade, StopsTheSolveWithoutChangingTheGrade) {
    for (int number = kFirstPictureNumber; number < kFirstPictureNumber + 60; ++number) {
        const PictureClues clues = GameCluesOf(GeneratePicture(number));
        const std::optional<Grade> grade = GradeOf(clues);
        ASSERT_TRUE(grade.has_value()) << "Random " << number;
        for (const Grade each : {Grade::Easy, Grade::Medium, Grade::Hard})
            EXPECT_EQ(HasGrade(clues, each), each == *grade) << "Random " << number << " as " << GradeName(each);
    }
}

// Checked by the whole solve, apart from the bounded one of the search.
void ExpectFitAndOfGrade(const BuiltInPicture& picture, Grade grade, int number) {
    // Every line must fit the labels shown, as the built-in pictures must.
    const PictureClues clues = GameCluesOf(picture);
    for (std::size_t line = 0; line < kBoardSide; ++line) {
        ASSERT_LE(clues.rows[line].count, kClueSlotsShown) << GradeName(grade) << ' ' << number;
        ASSERT_LE(clues.columns[line].count, kClueSlotsShown) << GradeName(grade) << ' ' << number;
    }
    // A full solve must find exactly one solution, equal to the picture, and the clues must grade
    // as asked.
    const SolveResult solved = Solve(clues);
    ASSERT_EQ(solved.solutions, 1) << GradeName(grade) << ' ' << number;
    ASSERT_EQ(solved.firstSolution, FromColumnMajor(picture, kBoardSide, kBoardSide)) << GradeName(grade) << ' ' << number;
    ASSERT_EQ(GradeOf(clues), grade) << GradeName(grade) << ' ' << number;
}

// EXPECT rather than ASSERT, so a number with no picture is reported and the caller's loop goes
// on; the picture is returned for its digest.
std::optional<BuiltInPicture> FitPictureOfGrade(Grade grade, int number) {
    const std::optional<BuiltInPicture> picture = GradedPicture(grade, number);
    EXPECT_TRUE(picture.has_value()) << GradeName(grade) << ' ' << number;
    if (picture) ExpectFitAndOfGrade(*picture, grade, number);
    return picture;
}

// One test for each grade, as each takes a while in the sanitized build.
class EachGrade : public testing::TestWithParam<Grade> {};

// A thousand consecutive numbers must give a thousand distinct digests. A repeated picture or a
// missing one leaves fewer and fails.
TEST_P(EachGrade, NumbersToAThousandNameDistinctUniquePicturesOfTheGrade) {
    constexpr int kNumbers = 1000;
    const Grade grade = GetParam();
    std::set<std::uint64_t> digests;
    for (int number = kFirstPictureNumber; number < kFirstPictureNumber + kNumbers; ++number) {
        const std::optional<BuiltInPicture> picture = FitPictureOfGrade(grade, number);
        if (picture) digests.insert(Digest(*picture));
    }
    EXPECT_EQ(digests.size(), static_cast<std::size_t>(kNumbers)) << GradeName(grade) << " numbers share a picture";
}

// Each instance is named by its grade's name instead of its index.
INSTANTIATE_TEST_SUITE_P(GradedPicture, EachGrade, testing::ValuesIn(kGrades),
                         [](const testing::TestParamInfo<Grade>& info) { return std::string(GradeName(info.param)); });

// The last Hard number, and the last number the expert table holds, must still name fitting
// pictures of their grade.
TEST(GradedPicture, TheLastNumbersNamePicturesOfTheirGrade) {
    FitPictureOfGrade(Grade::Hard, kLastPictureNumber);
    FitPictureOfGrade(Grade::Expert, static_cast<int>(ExpertAttempts().size()));
}

// The digests fix the picture each number makes. Any change in what is generated shows as a
// mismatch, with the new picture printed. The cases cover the first number of each grade, middle
// numbers and kLastPictureNumber.
TEST(GradedPicture, PinnedNumbersKeepTheirPictures) {
    struct Pinned {
        Grade grade;
        int number;
        std::uint64_t digest;
    };
    for (const Pinned& pinned : {
             Pinned{Grade::Easy, 1, 0xa32cdea3e9eff6f5ULL},
             Pinned{Grade::Medium, 1, 0x631fb5e526c96c24ULL},
             Pinned{Grade::Hard, 1, 0x6bb54ffee15704f4ULL},
             Pinned{Grade::Expert, 1, 0xae84d1e0ed185c9cULL},
             Pinned{Grade::Easy, 4711, 0x181650c0cdb4b415ULL},
             Pinned{Grade::Hard, 12, 0x61ce52025ca7d667ULL},
             Pinned{Grade::Medium, kLastPictureNumber, 0x14f41a9415def9f2ULL},
             Pinned{Grade::Expert, 777, 0x329ebe67570e822fULL},
             Pinned{Grade::Expert, 25001, 0x55834f765746f8a5ULL},
             Pinned{Grade::Expert, kLastPictureNumber, 0x3772e2c6054a58caULL},
         }) {
        const std::optional<BuiltInPicture> picture = GradedPicture(pinned.grade, pinned.number);
        ASSERT_TRUE(picture.has_value()) << GradeName(pinned.grade) << ' ' << pinned.number;
        EXPECT_EQ(Digest(*picture), pinned.digest) << GradeName(pinned.grade) << ' ' << pinned.number << " now makes\n"
                                                  << ToText(FromColumnMajor(*picture, kBoardSide, kBoardSide));
    }
}

// The table's first, middle and last entries must equal what FirstGradedAttempt finds, so the
// table agrees with the search.
TEST(ExpertAttempts, TheSearchFindsTheTablesEntries) {
    const std::size_t size = ExpertAttempts().size();
    ASSERT_GT(size, 0u);
    for (const std::size_t number : {std::size_t{1}, size / 2, size})
        EXPECT_EQ(FirstGradedAttempt(Grade::Expert, static_cast<int>(number)), ExpertAttempts()[number - 1])
            << "expert " << number;
}

// Two of their pictures are pinned with the others above.
TEST(ExpertAttempts, NumbersBeyondTheTableNameAUniqueExpertPicture) {
    // Numbers past the table, up to kLastPictureNumber, must still name unique Expert pictures,
    // found by the search.
    const int last = static_cast<int>(ExpertAttempts().size());
    for (const int number : {last + 1, last + 2, kLastPictureNumber}) {
        EXPECT_TRUE(NamesPicture("Expert " + std::to_string(number))) << "expert " << number;
        FitPictureOfGrade(Grade::Expert, number);
    }
}

// GradeOfTitle and PictureOfTitle must agree on which titles name a picture. A leading zero, a
// bare family name, wrong case and the empty title name none.
TEST(GradeOfTitle, NamesTheGradeOfEveryTitleThatNamesAPicture) {
    struct TitleCase {
        std::string_view title;
        std::optional<Grade> grade;
    };
    for (const TitleCase& c : {
             TitleCase{"Harrow field", Grade::Hard},
             TitleCase{"Quill parade", Grade::Medium},
             TitleCase{"Random 2", Grade::Easy},
             TitleCase{"Random 5", Grade::Hard},
             TitleCase{"Easy 3", Grade::Easy},
             TitleCase{"Medium 999999", Grade::Medium},
             TitleCase{"Hard 40", Grade::Hard},
             TitleCase{"Expert 1", Grade::Expert},
             TitleCase{"Expert 01", std::nullopt},
             TitleCase{"Hard", std::nullopt},
             TitleCase{"harrow field", std::nullopt},
             TitleCase{"", std::nullopt},
         }) {
        EXPECT_EQ(GradeOfTitle(c.title), c.grade) << '"' << c.title << '"';
        EXPECT_EQ(PictureOfTitle(c.title).has_value(), c.grade.has_value()) << '"' << c.title << '"';
    }
}

// Each title written by NumberedTitleText must read back as the same family and number. Its
// picture is GeneratePicture for Random and the family grade's GradedPicture otherwise.
TEST(PictureOfTitle, IsThePictureOfTheTitlesFamilyAndNumber) {
    for (const NumberedTitle title : {NumberedTitle{PictureFamily::Random, 7}, NumberedTitle{PictureFamily::Easy, 7},
                                      NumberedTitle{PictureFamily::Hard, 123456}, NumberedTitle{PictureFamily::Expert, 9}}) {
        const std::string text = NumberedTitleText(title);
        ASSERT_EQ(ReadNumberedTitle(text), title) << text;
        const std::optional<Grade> grade = FamilyGrade(title.family);
        const std::optional<BuiltInPicture> picture = PictureOfTitle(text);
        ASSERT_TRUE(picture.has_value()) << text;
        EXPECT_EQ(*picture, grade ? *GradedPicture(*grade, title.number) : GeneratePicture(title.number)) << text;
    }
}

}  // namespace
}  // namespace korv
