// The board in words: cell marks, clue numbers with the clue help's progress, a line's marks by their places, and
// where an undo or a redo changed cells.
#include "game/SpokenBoard.h"

#include <gtest/gtest.h>

#include <cstddef>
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
        // A crossed-off number sets every number apart, so that "crossed off" cannot run into the next one.
        {Runs({1, 3, 1}), firstAndLast, "1 crossed off, 3, 1 crossed off"},
        {Runs({3, 1}), contradicted, "3 1; does not fit"},
        {Runs({}), contradicted, "no filled cells; does not fit"},
        {Runs({10, 9}), allTen, "10 crossed off, 9 crossed off"},
    };
    for (const Case& c : cases) {
        SpokenBuffer buffer;
        EXPECT_EQ(ClueWords(c.runs, c.progress ? &*c.progress : nullptr, buffer), c.words);
    }
}

TEST(SpokenBoard, LineWordsTellTheLineItsClueAndThePlacesOfItsMarks) {
    struct Case {
        ClueFamily family;
        int line;
        std::string clue;
        std::string cells;  // '#' filled, '.' dot, '?' empty
        std::string words;
    };
    const std::vector<Case> cases = {
        {ClueFamily::Row, 12, "1 3 1 1 1 1", "??????#?###?#??#?#?#",
         "Row 13, clue 1 3 1 1 1 1: filled 7, 9 to 11, 13, 16, 18, 20; dots none; 12 undecided."},
        {ClueFamily::Row, 4, "2 1 4", "##???.??????????????", "Row 5, clue 2 1 4: filled 1 to 2; dots 6; 17 undecided."},
        {ClueFamily::Column, 0, "no filled cells", "????????????????????",
         "Column 1, clue no filled cells: filled none; dots none; 20 undecided."},
        {ClueFamily::Column, 19, "1 1", "#..................#", "Column 20, clue 1 1: filled 1, 20; dots 2 to 19; 0 undecided."},
        {ClueFamily::Row, 19, "20", "####################", "Row 20, clue 20: filled 1 to 20; dots none; 0 undecided."},
    };
    for (const Case& c : cases) {
        SpokenBuffer buffer;
        const std::vector<CellState> cells = CellsFromText(c.cells);
        EXPECT_EQ(LineWords(c.family, c.line, c.clue, cells, buffer), c.words);
    }
}

TEST(SpokenBoard, StepWordsSayWhereAnUndoOrARedoChangedCellsAndWhatTheyBecame) {
    struct Case {
        std::vector<Cell> cells;
        CellState now;
        std::string words;
        bool mixed = false;
    };
    const std::vector<Case> cases = {
        {{{3, 2}, {4, 2}, {5, 2}, {6, 2}}, Empty, "Row 3, columns 4 to 7 emptied"},
        // The undo of a start afresh gives back fills and dots at once.
        {{{0, 0}, {7, 3}, {9, 12}}, Dot, "3 cells marked again", true},
        {{{2, 4}, {9, 4}}, Full, "Row 5, columns 3, 10 marked again", true},
        // A stroke passes over cells in another state and leaves them alone.
        {{{0, 0}, {1, 0}, {3, 0}, {19, 0}}, Full, "Row 1, columns 1 to 2, 4, 20 filled"},
        {{{4, 1}, {4, 2}, {4, 8}}, Dot, "Column 5, rows 2 to 3, 9 dotted"},
        {{{1, 0}}, Full, "Row 1, column 2 filled"},
        // Shift and the arrows can turn a stroke round a corner.
        {{{5, 5}, {6, 5}, {6, 6}}, Empty, "3 cells emptied"},
    };
    for (const Case& c : cases) {
        StepCells step;
        for (const Cell cell : c.cells) step.cells.set(static_cast<std::size_t>(CellIndex(cell.column, cell.row)));
        step.now = c.now;
        step.mixed = c.mixed;
        SpokenBuffer buffer;
        EXPECT_EQ(StepWords(step, buffer), c.words);
    }
}

TEST(SpokenBoard, CellAtWordsGiveTheMarkThenThePlaceAsAPlayerCounts) {
    SpokenBuffer buffer;
    EXPECT_EQ(CellAtWords(0, 0, Empty, buffer), "empty, row 1, column 1");
    EXPECT_EQ(CellAtWords(19, 4, Full, buffer), "filled, row 20, column 5");
    EXPECT_EQ(CellAtWords(2, 19, CellState{-1}, buffer), "dot, row 3, column 20");
    // Along a line, only the place across it.
    EXPECT_EQ(CellAlongWords(ClueFamily::Row, 9, Full, buffer), "filled, column 10");
    EXPECT_EQ(CellAlongWords(ClueFamily::Column, 0, CellState{-2}, buffer), "dot, row 1");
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
    EXPECT_TRUE(words.ends_with("dots 2, 4, 6, 8, 10, 12, 14, 16, 18, 20; 0 undecided.")) << words;
}

}  // namespace
}  // namespace korv
