// Tests of the game state operations that set up a new game, and of the puzzle catalogue.
#include "game/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game/Catalogue.h"
#include "game/GradedPictures.h"
#include "game/PictureGenerator.h"
#include "game/SolverGrid.h"
#include "tests/game/HistoryCounts.h"

namespace korv {
namespace {

// CellIndex is column × 20 + row: (3, 5) gives 65 and (19, 0) gives 380. One row more adds only 1,
// so the cells of a column are adjacent.
TEST(CellIndex, IsColumnMajor) {
    EXPECT_EQ(CellIndex(3, 5), 65);
    EXPECT_EQ(CellIndex(19, 0), 380);
    EXPECT_EQ(CellIndex(19, 1), 381);
}

// Comparing addresses checks that the catalogue refers to the game's own picture arrays. Every
// cell of either picture must be 0 or 1.
TEST(PuzzleCatalogue, OffersTheTwoPicturesInOrder) {
    ASSERT_EQ(PuzzleCatalogue.size(), 2u);
    EXPECT_EQ(PuzzleCatalogue[0].title, "Harrow field");
    EXPECT_EQ(&PuzzleCatalogue[0].picture, &kHarrowFieldPicture);
    EXPECT_EQ(PuzzleCatalogue[1].title, "Quill parade");
    EXPECT_EQ(&PuzzleCatalogue[1].picture, &kQuillParadePicture);
    for (const PuzzleEntry& entry : PuzzleCatalogue)
        EXPECT_TRUE(std::all_of(entry.picture.begin(), entry.picture.end(),
                                [](std::int32_t v) { return v == 0 || v == 1; }))
            << entry.title;
}

TEST(LoadSolution, SecondTitleReplacesEveryCell) {
    // If the two pictures were equal, the second load would prove nothing.
    ASSERT_NE(kHarrowFieldPicture, kQuillParadePicture);
    GameState game;
    game.LoadSolution("Harrow field");
    EXPECT_EQ(game.solution, kHarrowFieldPicture);
    game.LoadSolution("Quill parade");
    EXPECT_EQ(game.solution, kQuillParadePicture);
}

// Titles must match byte for byte; case, stray spaces, a prefix or an empty title all fail. A
// failed load leaves the solution as it was: all zero in a fresh game, the earlier picture in a
// played one.
TEST(LoadSolution, TitlesThatDifferByAByteChangeNothing) {
    for (const std::string_view title :
         {"harrow field", "Harrow field ", " Harrow field", "", "Harrow", "QUILL PARADE"}) {
        GameState fresh;
        fresh.LoadSolution(title);
        EXPECT_EQ(fresh.solution, BuiltInPicture{}) << '"' << title << '"';

        GameState played;
        played.LoadSolution("Harrow field");
        played.LoadSolution(title);
        EXPECT_EQ(played.solution, kHarrowFieldPicture) << '"' << title << '"';
    }
}

// Each title is read as its family and number. Only Random titles give a GeneratedPictureNumber.
// The loaded picture comes from GeneratePicture when the family has no grade (Random) and from
// GradedPicture otherwise, and it replaces the picture loaded before.
TEST(LoadSolution, NumberedTitlesNameTheirFamilysPicture) {
    struct TitleCase {
        std::string_view title;
        NumberedTitle numbered;
    };
    for (const TitleCase& c : {TitleCase{"Random 1", {PictureFamily::Random, 1}},
                               TitleCase{"Random 4711", {PictureFamily::Random, 4711}},
                               TitleCase{"Random 999999", {PictureFamily::Random, 999999}},
                               TitleCase{"Easy 1", {PictureFamily::Easy, 1}},
                               TitleCase{"Medium 4711", {PictureFamily::Medium, 4711}},
                               TitleCase{"Hard 12", {PictureFamily::Hard, 12}},
                               TitleCase{"Hard 999999", {PictureFamily::Hard, 999999}},
                               TitleCase{"Expert 3", {PictureFamily::Expert, 3}}}) {
        EXPECT_EQ(ReadNumberedTitle(c.title), c.numbered) << c.title;
        EXPECT_EQ(GeneratedPictureNumber(c.title),
                  c.numbered.family == PictureFamily::Random ? std::optional(c.numbered.number) : std::nullopt)
            << c.title;
        EXPECT_TRUE(NamesPicture(c.title)) << c.title;
        GameState game;
        game.LoadSolution("Harrow field");
        EXPECT_TRUE(game.LoadSolution(c.title)) << c.title;
        const std::optional<Grade> grade = FamilyGrade(c.numbered.family);
        EXPECT_EQ(game.solution, grade ? *GradedPicture(*grade, c.numbered.number) : GeneratePicture(c.numbered.number))
            << c.title;
    }
}

// Rejected titles cover a number of 0 or past 999999, signs, leading zeros, hex, exponents, a
// missing number, tabs or doubled or trailing spaces, wrong case, an unknown family and two titles
// run together. Each makes LoadSolution return false and keeps Quill parade.
TEST(LoadSolution, TitlesOutsideTheNumberedRuleReplayThePreviousPicture) {
    for (const std::string_view title :
         {"Random 0", "Random 1000000", "Random 99999999999999999999", "Random -3", "Random +3", "Random 12abc",
          "Random 12 ", "Random  12", " Random 12", "Random 007", "Random 0x1F", "Random ", "Random", "random 5",
          "RANDOM 5", "Random\t5", "Random picture", "Easy 0", "easy 5", "EASY 5", "Easy 05", "Easy", "Easy ",
          "Medium 1000000", "Medium -1", "Medium\t2", "Hard 12 ", "Hard  12", "Hard12", "Expert +7", "Expert 1e3",
          "Expert 0", "Harder 3", "Easy 1 Hard 2"}) {
        EXPECT_EQ(ReadNumberedTitle(title), std::nullopt) << '"' << title << '"';
        EXPECT_FALSE(NamesPicture(title)) << '"' << title << '"';
        GameState game;
        game.LoadSolution("Quill parade");
        EXPECT_FALSE(game.LoadSolution(title)) << '"' << title << '"';
        EXPECT_EQ(game.solution, kQuillParadePicture) << '"' << title << '"';
    }
}

TEST(LoadSolution, AnExpertNumberBeyondItsTableLoadsThePictureTheSearchFinds) {
    // One past the last entry of the expert table, so the number is still valid but its picture
    // cannot be taken from the table.
    const int number = static_cast<int>(ExpertAttempts().size()) + 1;
    const std::string title = "Expert " + std::to_string(number);
    EXPECT_TRUE(NamesPicture(title));
    GameState game;
    game.LoadSolution("Quill parade");
    EXPECT_TRUE(game.LoadSolution(title));
    EXPECT_EQ(game.solution, GradedPicture(Grade::Expert, number));
}

// Starting from 99 shows the count is recomputed, not added to. Only cells equal to 1 are counted,
// so the cells set to 2 and -1 are skipped and three cells give 3.
TEST(CountTargetMarks, CountsCellsExactlyOne) {
    GameState game;
    game.targetMarks = 99;
    game.CountTargetMarks();
    EXPECT_EQ(game.targetMarks, 0);

    game.solution[0] = 1;
    game.solution[CellIndex(19, 19)] = 1;
    game.solution[CellIndex(4, 7)] = 1;
    game.solution[CellIndex(5, 7)] = 2;
    game.solution[CellIndex(6, 7)] = -1;
    game.CountTargetMarks();
    EXPECT_EQ(game.targetMarks, 3);
}

// The paint's rule with the titles a chooser holds in turn: the first game, an unchanged title, a typed title
// that matches nothing, an emptied chooser, and titles chosen after it. A title that names no picture replays
// the one in play, under that picture's title.
TEST(StartPuzzle, EveryTitleThatDiffersStartsAGameAndUnknownOnesReplayThePicture) {
    // One choice made in the chooser, with whether it starts a game, the solution after it and the
    // title then in play.
    struct Step {
        std::string_view chosen;
        bool startsGame;
        const BuiltInPicture* picture;  // the solution after the paint
        std::string_view inPlay;        // the title of the game after it
    };
    static const BuiltInPicture kNoPicture{};
    static const BuiltInPicture kRandom4711 = GeneratePicture(4711);
    // A first "Typed text" starts a game with the all-zero solution under that title, since no
    // picture is in play yet. Repeating a title starts nothing. Later, unknown, empty or badly
    // numbered titles each start a game that replays the picture in play under its own title; for
    // example, "Random 0" replays Random 4711.
    const Step steps[] = {
        {"Typed text", true, &kNoPicture, "Typed text"},       {"Typed text", false, &kNoPicture, "Typed text"},
        {"Harrow field", true, &kHarrowFieldPicture, "Harrow field"},
        {"Harrow field", false, &kHarrowFieldPicture, "Harrow field"},
        {"Typed text", true, &kHarrowFieldPicture, "Harrow field"}, {"", true, &kHarrowFieldPicture, "Harrow field"},
        {"Quill parade", true, &kQuillParadePicture, "Quill parade"},
        {"random 5", true, &kQuillParadePicture, "Quill parade"}, {"", true, &kQuillParadePicture, "Quill parade"},
        {"Random 4711", true, &kRandom4711, "Random 4711"},      {"Random 0", true, &kRandom4711, "Random 4711"},
        {"Harrow field", true, &kHarrowFieldPicture, "Harrow field"},
    };
    GameState game;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("chosen \"") + std::string(step.chosen) + '"');
        // Before each step the board, the correct-mark count and the history are dirtied, so a
        // step that starts a game must be seen to clear all three.
        game.board[7] = Full;
        game.correctMarks = 1;
        game.history.Record({0, 7, Empty, Button::Left});
        // StartsNewGame decides from the chosen title and the game alone; StartPuzzle is called
        // only when it says yes, as the paint does.
        ASSERT_EQ(StartsNewGame(game, step.chosen), step.startsGame);
        if (step.startsGame) StartPuzzle(game, step.chosen);
        EXPECT_EQ(game.currentPuzzle, step.inPlay);
        EXPECT_EQ(game.solution, *step.picture);
        if (!step.startsGame) continue;
        EXPECT_TRUE(game.puzzleStarted);
        EXPECT_EQ(game.board[7], Empty);
        EXPECT_EQ(game.correctMarks, 0);
        // The target is the number of cells equal to 1 in the picture in play.
        EXPECT_EQ(game.targetMarks, std::count(step.picture->begin(), step.picture->end(), 1));
        EXPECT_EQ(test::StepsInEffect(game.history), 0);
        // Rebuilds the picture as a grid, with 1 as Full and anything else as Dot, so the game's
        // clues can be checked against CluesOf.
        Grid picture;
        for (int i = 0; i < kCellCount; ++i)
            picture.cells[std::size_t(i)] = (*step.picture)[std::size_t(i)] == 1 ? Full : Dot;
        EXPECT_EQ(game.clues.rows, CluesOf(picture).rows);
        EXPECT_EQ(game.clues.columns, CluesOf(picture).columns);
    }
}

}  // namespace
}  // namespace korv
