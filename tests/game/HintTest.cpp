// Hints: wrong marks first, then what one line decides, applied as a press; nothing on a finished picture.
#include "game/Hint.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/Catalogue.h"
#include "game/Clues.h"
#include "game/PictureGenerator.h"
#include "tests/game/HistoryCounts.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::Events;
using test::RecordingEffects;

// Board and solution index of a cell, through CellIndex with the column first.
std::size_t At(Cell cell) { return static_cast<std::size_t>(CellIndex(cell.column, cell.row)); }

// The clues are computed from the solution before the target marks are counted. The board starts
// with whatever GameState's default holds.
GameState NewGame(const BuiltInPicture& picture) {
    GameState game;
    game.solution = picture;
    ComputeClues(game);
    game.CountTargetMarks();
    return game;
}

// The top row filled, and the bottom left corner.
BuiltInPicture TopRowAndCorner() {
    // The top row gives one run of 20. Column 1 holds two runs of one, at rows 1 and 20, and every
    // other column holds a single run of one.
    BuiltInPicture picture{};
    for (int column = 0; column < kBoardSide; ++column) picture[At({column, 0})] = 1;
    picture[At({0, kBoardSide - 1})] = 1;
    return picture;
}

struct Mark {
    Cell cell;
    CellState state;
};

// The expected hint for a set of marks: its kind, the cell it points at, and the state it decides
// for that cell.
struct HintCase {
    std::string name;
    std::vector<Mark> marks;
    HintKind kind;
    Cell cell;
    CellState decided;
};

TEST(FindHint, FindsWrongMarksFirstThenWhatALineDecides) {
    std::vector<Mark> topRowMarked;
    for (int column = 0; column < kBoardSide; ++column) topRowMarked.push_back({{column, 0}, Full});
    // The cases run top to bottom. With nothing marked, the top row's run of 20 fills the whole
    // row, and the first cell in reading order is {0, 0}. The wrong-mark cases hold their cell's
    // wrong state as decided. In the two-mark case, {15, 0} lies on row 1 and {9, 5} on row 6, so
    // the dot is reported first even though it is listed second. With {0, 0} filled and {0, 1}
    // dotted correctly, the next undecided top-row cell is {1, 0}.
    const std::vector<HintCase> cases = {
        {"empty board: the top row's one run of 20", {}, HintKind::Deduction, {0, 0}, Full},
        {"top row done: the row below holds no run", topRowMarked, HintKind::Deduction, {0, 1}, Dot},
        {"a fill on a blank cell", {{{3, 1}, Full}}, HintKind::Contradiction, {3, 1}, Full},
        {"a dot on a filled cell", {{{7, 0}, Dot}}, HintKind::Contradiction, {7, 0}, Dot},
        {"two wrong marks: the first in reading order", {{{9, 5}, Full}, {{15, 0}, Dot}}, HintKind::Contradiction,
         {15, 0}, Dot},
        {"right marks are no contradiction", {{{0, 0}, Full}, {{0, 1}, Dot}}, HintKind::Deduction, {1, 0}, Full},
    };
    for (const HintCase& c : cases) {
        GameState game = NewGame(TopRowAndCorner());
        for (const Mark& mark : c.marks) {
            // Marks are written straight onto the board rather than pressed. Only fills move the
            // correct and wrong counts, by the solution; dots change neither.
            game.board[At(mark.cell)] = mark.state;
            if (mark.state == Full) (game.solution[At(mark.cell)] == 1 ? game.correctMarks : game.wrongMarks) += 1;
        }
        // A full copy, so the check below can show that FindHint only reads the board.
        const GameState before = game;
        const std::optional<Hint> hint = FindHint(game);
        ASSERT_TRUE(hint.has_value()) << c.name;
        EXPECT_EQ(hint->kind, c.kind) << c.name;
        EXPECT_EQ(hint->cell.column, c.cell.column) << c.name;
        EXPECT_EQ(hint->cell.row, c.cell.row) << c.name;
        EXPECT_EQ(hint->decided, c.decided) << c.name;
        EXPECT_EQ(game.board, before.board) << c.name << ": finding a hint changed the board";
    }
}

TEST(FindHint, GivesNothingOnAFinishedPictureOrWhereNoLineDecides) {
    GameState finished = NewGame(TopRowAndCorner());
    for (int column = 0; column < kBoardSide; ++column) finished.board[At({column, 0})] = Full;
    finished.board[At({0, kBoardSide - 1})] = Full;
    // Filled cells match the targets one for one, so the count is set to the target.
    finished.correctMarks = finished.targetMarks;
    // Blank cells may be left unmarked or dotted.
    finished.board[At({4, 4})] = Dot;
    EXPECT_EQ(FindHint(finished), std::nullopt);

    // Two cells on a diagonal: with every other cell dotted, each of their lines could hold its run in either.
    BuiltInPicture diagonal{};
    diagonal[At({0, 0})] = 1;
    diagonal[At({1, 1})] = 1;
    GameState open = NewGame(diagonal);
    for (int i = 0; i < kCellCount; ++i) open.board[static_cast<std::size_t>(i)] = Dot;
    for (const Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{0, 1}, Cell{1, 1}}) open.board[At(cell)] = Empty;
    EXPECT_EQ(FindHint(open), std::nullopt);
}

TEST(ApplyHint, MarksThroughThePressPathAndHintsAloneFinishEveryPicture) {
    const std::vector<std::pair<std::string, BuiltInPicture>> pictures = {
        {"Harrow field", kHarrowFieldPicture},
        {"Quill parade", kQuillParadePicture},
        {"Random 1", GeneratePicture(1)},
        {"Random 4711", GeneratePicture(4711)},
    };
    for (const auto& [name, picture] : pictures) {
        GameState game = NewGame(picture);
        RecordingEffects effects;
        int hints = 0;
        // Hints start from an empty board and never meet a wrong mark. So every hint here is a
        // deduction of an empty cell, and it must agree with the solution.
        while (const std::optional<Hint> hint = FindHint(game)) {
            ASSERT_EQ(hint->kind, HintKind::Deduction) << name;
            ASSERT_EQ(game.board[At(hint->cell)], Empty) << name;
            ASSERT_EQ(hint->decided, picture[At(hint->cell)] == 1 ? Full : Dot) << name;
            // Cleared before each press, so that the first two events belong to this hint alone.
            effects.events.clear();
            const int correct = game.correctMarks;
            ApplyHint(game, *hint, effects);
            ++hints;
            EXPECT_EQ(game.board[At(hint->cell)], hint->decided) << name;
            // A fill cues snd01 and a dot snd02. The draw event carries the column, the row and
            // the new state as a number.
            const Events press = {hint->decided == Full ? "cue snd01" : "cue snd02",
                                  "draw " + std::to_string(hint->cell.column) + " " + std::to_string(hint->cell.row) +
                                      " " + std::to_string(hint->decided)};
            ASSERT_GE(effects.events.size(), 2u) << name;
            EXPECT_EQ(Events(effects.events.begin(), effects.events.begin() + 2), press) << name;
            EXPECT_EQ(game.correctMarks, correct + (hint->decided == Full ? 1 : 0)) << name;
            // Each hint decides one empty cell, so more hints than cells means the loop is not
            // finishing.
            ASSERT_LE(hints, kCellCount) << name;
        }
        EXPECT_TRUE(PictureComplete(game)) << name << " after " << hints << " hints";
        EXPECT_EQ(game.wrongMarks, 0) << name;
        EXPECT_EQ(effects.wins, 1) << name;
        // The last hint completes the picture. The run ends with the snd07 cue and a single win.
        EXPECT_EQ(Events(effects.events.end() - 2, effects.events.end()), (Events{"cue snd07", "win"})) << name;
    }
}

TEST(ApplyHint, TakesAWrongMarkBackByThePressThatClearsIt) {
    struct Case {
        const char* name;
        Cell cell;
        CellState wrong;
        Events press;
    };
    // Undoing a wrong mark replays the press that made it: a left press clears a fill, and a right
    // press clears a dot. Either way the cell is drawn as state 0.
    const Case cases[] = {
        {"a fill on a blank cell: the left press clears it", {3, 1}, Full, {"cue snd01", "draw 3 1 0"}},
        {"a dot on a filled cell: the right press takes it away", {7, 0}, Dot, {"cue snd02", "draw 7 0 0"}},
    };
    for (const Case& c : cases) {
        GameState game = NewGame(TopRowAndCorner());
        RecordingEffects marking;
        // The mark goes through PressCell, as a player would make it, so the history holds that
        // press too.
        PressCell(game, c.wrong == Full ? Button::Left : Button::Right, c.cell, marking);
        const std::optional<Hint> hint = FindHint(game);
        ASSERT_TRUE(hint.has_value()) << c.name;
        ASSERT_EQ(hint->kind, HintKind::Contradiction) << c.name;
        RecordingEffects effects;
        ApplyHint(game, *hint, effects);
        EXPECT_EQ(effects.events, c.press) << c.name;
        EXPECT_EQ(game.board[At(c.cell)], Empty) << c.name;
        EXPECT_EQ(game.wrongMarks, 0) << c.name;
        // Two steps: the wrong mark's press and the hint's press, not merged into one.
        EXPECT_EQ(test::StepsInEffect(game.history), 2) << c.name << ": the hint's press is a step of its own";
    }
}

}  // namespace
}  // namespace korv
