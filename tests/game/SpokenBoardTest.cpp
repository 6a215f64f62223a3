// The board in words: cell marks, clue numbers with the clue help's progress, and a line's marks as runs.
#include "game/SpokenBoard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/game/SolverText.h"

namespace korv {
namespace {

using test::CellsFromText;
using test::Runs;

TEST(SpokenBoard, CellWordsNameEachMarkAsThePlayerSeesIt) {
    EXPECT_EQ(CellWords(Empty), "empty");
    EXPECT_EQ(CellWords(Full), "filled");
    EXPECT_EQ(CellWords(Dot), "dot");
    // Any positive state is a fill and any negative one a dot, as the rest of the game reads them.
    EXPECT_EQ(CellWords(CellState{3}), "filled");
    EXPECT_EQ(CellWords(CellState{-2}), "dot");
}

TEST(SpokenBoard, ClueWordsReadTheNumbersInOrderWithTheHelpsProgress) {
    struct Case {
        LineRuns runs;
        std::optional<LineProgress> progress;
        std::string words;
    };
    LineProgress firstAndLast;
    firstAndLast.crossedOff[0] = firstAndLast.crossedOff[2] = true;
    LineProgress contradicted;
    contradicted.contradicted = true;
    LineProgress allTen;
    allTen.crossedOff.fill(true);
    const std::vector<Case> cases = {
        {Runs({2, 1, 4}), std::nullopt, "2 1 4"},
        {Runs({}), std::nullopt, "no filled cells"},
        {Runs({20}), std::nullopt, "20"},
        {Runs({2, 1, 4}), LineProgress{}, "2 1 4"},
        {Runs({1, 1, 1}), firstAndLast, "1 done 1 1 done"},
        {Runs({3, 1}), contradicted, "3 1; does not fit"},
        {Runs({}), contradicted, "no filled cells; does not fit"},
        {Runs({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), allTen, "1 done 1 done 1 done 1 done 1 done 1 done 1 done 1 done 1 done 1 done"},
    };
    for (const Case& c : cases) {
        SpokenBuffer buffer;
        EXPECT_EQ(ClueWords(c.runs, c.progress ? &*c.progress : nullptr, buffer), c.words);
    }
}

TEST(SpokenBoard, LineWordsTellTheLineItsClueAndItsMarksAsRuns) {
    struct Case {
        ClueFamily family;
        int line;
        std::string clue;
        std::string cells;  // '#' filled, '.' dot, '?' empty
        std::string words;
    };
    const std::vector<Case> cases = {
        {ClueFamily::Row, 4, "2 1 4", "##???.??????????????", "Row 5, clue 2 1 4: 2 filled, 3 empty, 1 dot, 14 empty"},
        {ClueFamily::Column, 0, "no filled cells", "????????????????????", "Column 1, clue no filled cells: 20 empty"},
        {ClueFamily::Column, 19, "1", "#..................#", "Column 20, clue 1: 1 filled, 18 dots, 1 filled"},
        {ClueFamily::Row, 19, "1 1", "#.#.#.#.#.#.#.#.#.#.",
         "Row 20, clue 1 1: 1 filled, 1 dot, 1 filled, 1 dot, 1 filled, 1 dot, 1 filled, 1 dot, 1 filled, 1 dot, "
         "1 filled, 1 dot, 1 filled, 1 dot, 1 filled, 1 dot, 1 filled, 1 dot, 1 filled, 1 dot"},
    };
    for (const Case& c : cases) {
        SpokenBuffer buffer;
        const std::vector<CellState> cells = CellsFromText(c.cells);
        EXPECT_EQ(LineWords(c.family, c.line, c.clue, cells, buffer), c.words);
    }
}

TEST(SpokenBoard, CellAtWordsGiveTheMarkThenThePlaceAsAPlayerCounts) {
    SpokenBuffer buffer;
    EXPECT_EQ(CellAtWords(0, 0, Empty, buffer), "empty, row 1, column 1");
    EXPECT_EQ(CellAtWords(19, 4, Full, buffer), "filled, row 20, column 5");
    EXPECT_EQ(CellAtWords(2, 19, CellState{-1}, buffer), "dot, row 3, column 20");
}

// The longest words a line can have still fit the buffer whole.
TEST(SpokenBoard, TheLongestLineFitsTheBuffer) {
    LineProgress allTen;
    allTen.crossedOff.fill(true);
    allTen.contradicted = true;
    SpokenBuffer clue;
    const std::string_view clueWords = ClueWords(Runs({10, 10, 10, 10, 10, 10, 10, 10, 10, 10}), &allTen, clue);
    SpokenBuffer line;
    const std::vector<CellState> cells = CellsFromText("#.#.#.#.#.#.#.#.#.#.");
    const std::string_view words = LineWords(ClueFamily::Column, 19, clueWords, cells, line);
    EXPECT_LT(words.size(), line.size());
    EXPECT_TRUE(words.ends_with("1 filled, 1 dot")) << words;
}

}  // namespace
}  // namespace korv
