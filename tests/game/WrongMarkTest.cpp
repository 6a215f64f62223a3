// Wrong marks: the first in reading order of the marks that contradict the picture, and the press that clears it.
#include "game/WrongMark.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/Clues.h"
#include "tests/game/HistoryCounts.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::Events;
using test::RecordingEffects;

// Index into the flat board and solution arrays for a cell.
std::size_t At(Cell cell) { return static_cast<std::size_t>(CellIndex(cell.column, cell.row)); }

// The top row filled, and the bottom left corner, as a new game.
GameState TopRowAndCorner() {
    GameState game;
    for (int column = 0; column < kBoardSide; ++column) game.solution[At({column, 0})] = 1;
    game.solution[At({0, kBoardSide - 1})] = 1;
    // Clues are computed before the target count, as for a new game.
    ComputeClues(game);
    game.CountTargetMarks();
    return game;
}

struct Mark {
    Cell cell;
    CellState state;
};

// A mark is wrong when it is a fill on a blank cell of the picture or a dot on a filled one; empty
// cells are never wrong. The scan is row by row, so (15, 0) on row 0 comes before (9, 5) on row 5.
TEST(FindWrongMark, GivesTheFirstMarkThatContradictsThePictureInReadingOrder) {
    struct Case {
        std::string name;
        std::vector<Mark> marks;
        std::optional<Mark> wrong;
    };
    const std::vector<Case> cases = {
        {"an empty board", {}, std::nullopt},
        {"a fill on a blank cell", {{{3, 1}, Full}}, Mark{{3, 1}, Full}},
        {"a dot on a filled cell", {{{7, 0}, Dot}}, Mark{{7, 0}, Dot}},
        // A scan by columns would give the fill first.
        {"two wrong marks: the first in reading order", {{{9, 5}, Full}, {{15, 0}, Dot}}, Mark{{15, 0}, Dot}},
        {"right marks are none", {{{0, 0}, Full}, {{0, 1}, Dot}, {{0, kBoardSide - 1}, Full}}, std::nullopt},
        {"right marks beside a wrong one", {{{0, 0}, Full}, {{1, 1}, Dot}, {{2, 1}, Full}}, Mark{{2, 1}, Full}},
    };
    for (const Case& c : cases) {
        GameState game = TopRowAndCorner();
        for (const Mark& mark : c.marks) game.board[At(mark.cell)] = mark.state;
        const GameState before = game;
        const std::optional<WrongMark> wrong = FindWrongMark(game);
        ASSERT_EQ(wrong.has_value(), c.wrong.has_value()) << c.name;
        if (wrong) {
            EXPECT_EQ(wrong->cell, c.wrong->cell) << c.name;
            EXPECT_EQ(wrong->mark, c.wrong->state) << c.name;
        }
        // Finding a wrong mark must not change the board.
        EXPECT_EQ(game.board, before.board) << c.name << ": finding a wrong mark changed the board";
    }
}

// The wrong mark is made by a real press, so it is one history step; taking it back is a second. A
// left press on a fill clears it, and a right press on a dot removes the dot.
TEST(TakeBackWrongMark, EmptiesItByThePressThatClearsIt) {
    struct Case {
        const char* name;
        Cell cell;
        CellState wrong;
        Events press;
    };
    const Case cases[] = {
        {"a fill on a blank cell: the left press clears it", {3, 1}, Full, {"cue snd01", "draw 3 1 0"}},
        {"a dot on a filled cell: the right press takes it away", {7, 0}, Dot, {"cue snd02", "draw 7 0 0"}},
    };
    for (const Case& c : cases) {
        GameState game = TopRowAndCorner();
        RecordingEffects marking;
        PressCell(game, c.wrong == Full ? Button::Left : Button::Right, c.cell, marking);
        const std::optional<WrongMark> wrong = FindWrongMark(game);
        ASSERT_TRUE(wrong.has_value()) << c.name;
        RecordingEffects effects;
        TakeBackWrongMark(game, *wrong, effects);
        EXPECT_EQ(effects.events, c.press) << c.name;
        EXPECT_EQ(game.board[At(c.cell)], Empty) << c.name;
        // The dot was never counted as a wrong fill, so in that case the counter is 0 both before
        // and after.
        EXPECT_EQ(game.wrongMarks, 0) << c.name;
        EXPECT_EQ(test::StepsInEffect(game.history), 2) << c.name << ": the taking back is a step of its own";
        EXPECT_EQ(FindWrongMark(game), std::nullopt) << c.name;
    }
}

}  // namespace
}  // namespace korv
