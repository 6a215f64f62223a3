// Tests of strokes: which cells a stroke changes, the line it keeps to, skipped cells, wins, and its history.
#include "game/Stroke.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/BoardPoints.h"
#include "tests/game/HistoryCounts.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::Events;
using test::RecordingEffects;

// Every mark a test places goes on this row, which holds no cell of the picture.
constexpr int kRow = 5;

// '#' is a fill, 'x' a dot, and any other character, '-' included, an empty cell.
CellState FromChar(char c) { return c == '#' ? Full : c == 'x' ? Dot : Empty; }
char ToChar(CellState state) { return state == Full ? '#' : state == Dot ? 'x' : '-'; }

// Row 19 holds the picture, so that no stroke on the rows above finishes it by chance; `marks` go on row 5.
GameState RowGame(std::string_view marks) {
    GameState game;
    // Only row 19 is in the solution, so every fill on row 5 is a wrong mark.
    for (int column = 0; column < kBoardSide; ++column) game.solution[std::size_t(CellIndex(column, 19))] = 1;
    // Called after the solution is set, so the target count covers row 19.
    game.CountTargetMarks();
    for (std::size_t column = 0; column < marks.size(); ++column) {
        game.board[std::size_t(CellIndex(int(column), kRow))] = FromChar(marks[column]);
        // Each fill placed straight on the board bypasses the press path, so the wrong counter is
        // raised here by hand to match CountedWrong.
        if (marks[column] == '#') ++game.wrongMarks;
    }
    return game;
}

// With column true the text runs down column `line`, row by row; otherwise it runs along row
// `line`.
std::string Line(const GameState& game, bool column, int line, std::size_t length = kBoardSide) {
    std::string text;
    for (int i = 0; i < int(length); ++i) text += ToChar(test::At(game, column ? Cell{line, i} : Cell{i, line}));
    return text;
}

std::string RowText(const GameState& game, std::size_t length) { return Line(game, false, kRow, length); }

// Recounts wrong fills from scratch, to check the counter the game keeps up as it goes.
int CountedWrong(const GameState& game) {
    int wrong = 0;
    for (std::size_t i = 0; i < game.board.size(); ++i) wrong += game.board[i] == Full && game.solution[i] == 0;
    return wrong;
}

// A stroke takes its change from the state of its first cell and applies it only to cells in that
// same state: in "--#x--", a left stroke from column 0 to 5 starts on an empty cell, so it fills
// the four empty ones and leaves the fill and the dot, giving "###x##".
TEST(Stroke, ChangesOnlyCellsInTheStateItsFirstCellHad) {
    GameUi ui;
    struct Case {
        const char* name;
        std::string_view before;
        Button button;
        int start;
        std::vector<int> dragColumns;
        std::string_view after;
    };
    const Case cases[] = {
        {"a fill from an empty cell fills empty cells only", "--#x--", Button::Left, 0, {5}, "###x##"},
        {"a clear from a filled cell clears filled cells only", "##-x#-", Button::Left, 0, {5}, "---x--"},
        {"a fill from a dot fills dots only", "x-x#x-", Button::Left, 0, {5}, "#-###-"},
        {"a dot from an empty cell dots empty cells only", "--#x--", Button::Right, 0, {5}, "xx#xxx"},
        {"a dot taken away takes dots away only", "xx#-x-", Button::Right, 0, {5}, "--#---"},
        {"a dot on a filled cell dots filled cells only", "##-x#-", Button::Right, 0, {5}, "xx-xx-"},
        {"leftwards as well", "------", Button::Left, 4, {1}, "-####-"},
        {"going back over reached cells changes nothing more", "------", Button::Left, 2, {4, 0}, "#####-"},
        {"past the edge the stroke stops at the last cell", "", Button::Left, 17, {40}, "-----------------###"},
        {"a move within the first cell changes nothing", "------", Button::Left, 2, {2}, "--#---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case's row is padded with '-' to the full board width.
        GameState game = RowGame(std::string(c.before) + std::string(kBoardSide - c.before.size(), '-'));
        RecordingEffects effects;
        // BeginStroke changes the first cell itself, which is why a move within that cell leaves
        // "--#---".
        ASSERT_TRUE(BeginStroke(game, ui, c.button, {c.start, kRow}, effects).has_value());
        for (const int column : c.dragColumns) DragStroke(game, ui, column, kRow, effects);
        EXPECT_EQ(RowText(game, c.after.size()), c.after);
        // Whatever the stroke did, the kept counter must agree with a recount.
        EXPECT_EQ(game.wrongMarks, CountedWrong(game));
    }
}

// The first move decides the line: from (5, 5) to (6, 7) the row changes by 2 and the column by 1,
// so the stroke keeps to column 5. Any later point is taken to the nearest cell of that line: (9,
// 9) gives row 9, and (-3, 40) the last row, 19.
TEST(Stroke, LocksToTheLineItMovedAlongAndReachesTheNearestCellOfIt) {
    GameUi ui;
    GameState game = RowGame("");
    RecordingEffects effects;
    BeginStroke(game, ui, Button::Left, {5, 5}, effects);
    DragStroke(game, ui, 6, 7, effects);  // mostly down: the column
    EXPECT_EQ(Line(game, true, 5).substr(5, 3), "###");
    DragStroke(game, ui, 9, 9, effects);  // off the column: its nearest cell, row 9
    DragStroke(game, ui, -3, 40, effects);
    EXPECT_EQ(Line(game, true, 5), "-----###############");
    EXPECT_EQ(Line(game, false, 5), "-----#--------------") << "nothing left the column";

    GameState diagonal = RowGame("");
    BeginStroke(diagonal, ui, Button::Left, {5, 5}, effects);
    // A tie between the two distances goes to the row; (8, 2) then gives column 8, so columns 5 to
    // 8 are filled.
    DragStroke(diagonal, ui, 7, 7, effects);  // exactly diagonal: the row
    DragStroke(diagonal, ui, 8, 2, effects);
    EXPECT_EQ(Line(diagonal, false, 5), "-----####-----------");
    EXPECT_EQ(Line(diagonal, true, 7), "-----#--------------");

    GameState offGrid = RowGame("");
    BeginStroke(offGrid, ui, Button::Left, {0, 5}, effects);
    // The move to column -1 runs along the row and locks the stroke to it; (0, 9) then gives
    // column 0 of row 5, already filled.
    DragStroke(offGrid, ui, -1, 5, effects);  // past the left edge first: locked to the row, at its first cell
    DragStroke(offGrid, ui, 0, 9, effects);
    EXPECT_EQ(Line(offGrid, false, 5), "#-------------------");
    EXPECT_EQ(Line(offGrid, true, 0), "-----#--------------");
}

// A jump from column 2 to 5 still reaches columns 3, 4 and 5 one at a time, each with its own cue
// and draw as if pressed.
TEST(Stroke, AFastJumpReachesEverySkippedCellInOrderAsPresses) {
    GameUi ui;
    GameState game = RowGame("");
    RecordingEffects effects;
    BeginStroke(game, ui, Button::Right, {2, kRow}, effects);
    effects.events.clear();
    DragStroke(game, ui, 5, kRow, effects);
    EXPECT_EQ(effects.events, (Events{"cue snd02", "draw 3 5 -1", "cue snd02", "draw 4 5 -1", "cue snd02", "draw 5 5 -1"}));
}

// The solution is columns 0 to 4 of row 5, so the fifth fill finishes the picture. The stroke
// stops there, reaching no cell up to 10, and is closed, so later drags change nothing.
TEST(Stroke, AWinEndsTheStrokeOnTheSpot) {
    GameUi ui;
    GameState game;
    for (int column = 0; column < 5; ++column) game.solution[std::size_t(CellIndex(column, kRow))] = 1;
    game.CountTargetMarks();
    RecordingEffects effects;
    BeginStroke(game, ui, Button::Left, {0, kRow}, effects);
    DragStroke(game, ui, 10, kRow, effects);
    EXPECT_EQ(RowText(game, kBoardSide), "#####---------------");
    EXPECT_EQ(effects.wins, 1);
    EXPECT_EQ(effects.events.back(), "win");
    EXPECT_FALSE(ui.stroke.has_value());
    DragStroke(game, ui, 12, kRow, effects);
    EXPECT_EQ(RowText(game, kBoardSide), "#####---------------") << "a move after the win";
}

TEST(Stroke, AMiddlePressStartsNone) {
    GameUi ui;
    GameState game = RowGame("");
    RecordingEffects effects;
    // A middle press returns no change and opens no stroke, so the drag after it does nothing.
    EXPECT_FALSE(BeginStroke(game, ui, Button::Middle, {3, kRow}, effects).has_value());
    DragStroke(game, ui, 9, kRow, effects);
    EXPECT_EQ(RowText(game, kBoardSide), std::string(kBoardSide, '-'));
    BeginStroke(game, ui, Button::Left, {1, kRow}, effects);  // the keys' stroke, say
    // The nearest pixels off the grid on either side of the row.
    for (const int x : {TileStart(-1) - 1, TileStart(kBoardSide) - 1})
        Press(game, ui, Button::Left, x, test::TileMiddle(kRow), effects);
    // Only (1, 5) stays filled, as the drag below shows.
    EXPECT_FALSE(ui.stroke.has_value()) << "a press off the grid opens none and ends the open one";
    DragStroke(game, ui, 9, kRow, effects);
    EXPECT_EQ(RowText(game, kBoardSide), "-#" + std::string(kBoardSide - 2, '-'));
}

// The press at (0, 0) lies outside the solution and is its own wrong mark and its own step; the
// stroke adds three wrong fills, taking the counter from 1 to 4.
TEST(Stroke, OneUndoTakesTheWholeStrokeBackAndOneRedoDoesItAgain) {
    GameUi ui;
    GameState game = RowGame("");
    RecordingEffects effects;
    PressCell(game, Button::Left, {0, 0}, effects);
    BeginStroke(game, ui, Button::Left, {2, kRow}, effects);
    DragStroke(game, ui, 4, kRow, effects);
    EndStroke(ui);
    effects.events.clear();
    // Each gives the stroke's cells and the mark they hold now, for a screen reader to say where.
    std::bitset<kCellCount> strokeCells;
    for (const int column : {2, 3, 4}) strokeCells.set(static_cast<std::size_t>(CellIndex(column, kRow)));
    const std::optional<StepCells> undone = Undo(game, effects);
    // Undo redraws the stroke's cells in reverse order, last reached first, with one cue for the
    // whole stroke.
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 4 5 0", "draw 3 5 0", "draw 2 5 0"}));
    EXPECT_EQ(game.wrongMarks, 1);
    ASSERT_TRUE(undone.has_value());
    EXPECT_EQ(undone->cells, strokeCells);
    EXPECT_EQ(undone->now, Empty);
    effects.events.clear();
    const std::optional<StepCells> redone = Redo(game, effects);
    // Redo redraws them in the order they were reached.
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 2 5 1", "draw 3 5 1", "draw 4 5 1"}));
    EXPECT_EQ(game.wrongMarks, 4);
    ASSERT_TRUE(redone.has_value());
    EXPECT_EQ(redone->cells, strokeCells);
    EXPECT_EQ(redone->now, Full);
    Undo(game, effects);
    Undo(game, effects);
    EXPECT_EQ(game.board, GameState{}.board) << "the press before the stroke is a step of its own";
}

// Only (0, 5) is in the solution, so the first press wins; the stroke then adds wrong fills.
// Undoing it empties all three cells before the single win test, which then finds the picture
// finished once more.
TEST(Stroke, AnUndoThatFinishesThePictureRunsTheWinTestOnceAtTheEnd) {
    GameUi ui;
    GameState game;
    game.solution[std::size_t(CellIndex(0, kRow))] = 1;
    game.CountTargetMarks();
    RecordingEffects effects;
    PressCell(game, Button::Left, {0, kRow}, effects);  // the win
    BeginStroke(game, ui, Button::Left, {1, kRow}, effects);
    DragStroke(game, ui, 3, kRow, effects);
    effects.events.clear();
    Undo(game, effects);
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 3 5 0", "draw 2 5 0", "draw 1 5 0", "cue snd07", "win"}));
}

// StrokeStep applies the change BeginStroke chose, here filling empty cells, for a stroke driven
// from the keys.
TEST(Stroke, KeyStepsJoinTheirPressUntilTheStrokeEnds) {
    GameUi ui;
    GameState game = RowGame("--#");
    RecordingEffects effects;
    const std::optional<StrokeChange> change = BeginStroke(game, ui, Button::Left, {0, kRow}, effects);
    ASSERT_TRUE(change.has_value());
    // Column 2 is already filled, so it is not an empty cell and the fill stroke leaves it alone.
    for (const int column : {1, 2, 3}) StrokeStep(game, ui, *change, {column, kRow}, effects);
    EXPECT_EQ(RowText(game, 5), "####-") << "the filled cell is left alone";
    EndStroke(ui);
    // After EndStroke the same change still applies, but the cells it reaches go into a new
    // history step.
    StrokeStep(game, ui, *change, {4, kRow}, effects);
    StrokeStep(game, ui, *change, {5, kRow}, effects);
    EXPECT_EQ(RowText(game, 6), "######");
    Undo(game, effects);
    EXPECT_EQ(RowText(game, 6), "####--") << "the steps after the stroke ended are a stroke of their own";
    Undo(game, effects);
    // The second undo takes back columns 0, 1 and 3 but not the fill at 2, which was on the board
    // before the stroke.
    EXPECT_EQ(RowText(game, 6), "--#---");
}

// 500 strokes of ten steps make 5000; a ring of 4096 drops the first 904, so of stroke 90, steps
// 900 to 909, only 904 to 909 remain, which are cells 4 to 9. Even strokes fill the row and odd
// ones clear it.
TEST(Stroke, AFullHistoryKeepsTheLatestStepsOfAStrokeItCutThrough) {
    GameUi ui;
    GameState game = RowGame("");
    RecordingEffects effects(false);
    // Strokes of ten cells, filling and clearing in turn: 5000 steps, of which the ring keeps the last 4096,
    // from the fifth cell of stroke 90 (a filling one) on.
    for (int stroke = 0; stroke < 500; ++stroke) {
        BeginStroke(game, ui, Button::Left, {0, kRow}, effects);
        DragStroke(game, ui, 9, kRow, effects);
        EndStroke(ui);
    }
    ASSERT_EQ(test::StepsInEffect(game.history), kHistoryCapacity);
    // Strokes 91 to 499 are 409 whole strokes, leaving the row as stroke 90 filled it.
    for (int undo = 0; undo < 409; ++undo) Undo(game, effects);
    EXPECT_EQ(RowText(game, 10), "##########") << "every stroke the ring holds whole is taken back whole";
    Undo(game, effects);
    // That undo takes back cells 4 to 9 only, so cells 0 to 3 stay filled, since the ring no
    // longer holds their steps.
    EXPECT_EQ(RowText(game, 10), "####------") << "of stroke 90, the steps the ring still held";
    EXPECT_EQ(test::StepsInEffect(game.history), 0);
    Redo(game, effects);
    EXPECT_EQ(RowText(game, 10), "##########");
    EXPECT_EQ(game.wrongMarks, CountedWrong(game));
}

}  // namespace
}  // namespace korv
