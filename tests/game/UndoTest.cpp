// Tests of taking presses back and doing them again: the history's ring, and undo and redo through the press path.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "game/Catalogue.h"
#include "game/Marking.h"
#include "game/MoveHistory.h"
#include "tests/game/HistoryCounts.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::Events;
using test::RecordingEffects;
using test::TwoCellGame;

// Undo and redo sit beside the three buttons so a test can be one list of operations.
enum class Kind { Left, Right, Middle, Undo, Redo };

struct Op {
    Kind kind;
    int column = 0;
    int row = 0;
};

// Drives every operation through the same calls a player's input takes.
void Perform(GameState& game, const Op& op, PressEffects& effects) {
    const Cell cell{op.column, op.row};
    switch (op.kind) {
        case Kind::Left: PressCell(game, Button::Left, cell, effects); break;
        case Kind::Right: PressCell(game, Button::Right, cell, effects); break;
        case Kind::Middle: PressCell(game, Button::Middle, cell, effects); break;
        case Kind::Undo: Undo(game, effects); break;
        case Kind::Redo: Redo(game, effects); break;
    }
}


struct UndoCase {
    const char* name;
    std::vector<Op> ops;
    Events lastEvents;  // what the last operation asked of the window
    CellState cellAfter;  // cell (3, 5)
    int correct;
    int wrong;
};

// Each name is the button's letter and the cell's column and row; U is undo and D redo. In
// TwoCellGame the picture is (3, 5) and (3, 6), so L45 is a wrong fill.
const Op L35{Kind::Left, 3, 5}, L36{Kind::Left, 3, 6}, L45{Kind::Left, 4, 5}, R35{Kind::Right, 3, 5},
    M35{Kind::Middle, 3, 5}, R44{Kind::Right, 4, 4}, U{Kind::Undo}, D{Kind::Redo};

// The two finishing cases work as follows: after L35, L36 and L45 the picture is marked but
// spoiled by a wrong fill, and undoing that fill finishes it; after L35 and L36 win, an undo and a
// redo reach the finished picture again.
const UndoCase kUndoCases[] = {
    {"undo of a fill clears the cell and its count", {L35, U}, {"cue snd01", "draw 3 5 0"}, Empty, 0, 0},
    {"redo fills it again", {L35, U, D}, {"cue snd01", "draw 3 5 1"}, Full, 1, 0},
    {"undo of a dot on a filled cell gives back the fill and its count", {L35, R35, U},
     {"cue snd02", "draw 3 5 1"}, Full, 1, 0},
    {"undo of a wrong fill", {L45, U}, {"cue snd01", "draw 4 5 0"}, Empty, 0, 0},
    {"undo steps back in order", {L35, R35, L36, U, U}, {"cue snd02", "draw 3 5 1"}, Full, 1, 0},
    {"redo after two undos does the older one first", {L35, R35, U, U, D}, {"cue snd01", "draw 3 5 1"},
     Full, 1, 0},
    {"nothing to take back: nothing happens", {U}, {}, Empty, 0, 0},
    {"nothing taken back: redo does nothing", {L35, D}, {}, Full, 1, 0},
    {"a middle press adds no step", {L35, M35, U}, {"cue snd01", "draw 3 5 0"}, Empty, 0, 0},
    {"a new change forgets the steps taken back", {L35, U, R44, D}, {}, Empty, 0, 0},
    {"an undo that finishes the picture plays the win cue and shows the win window", {L35, L36, L45, U},
     {"cue snd01", "draw 4 5 0", "cue snd07", "win"}, Full, 2, 0},
    {"a redo that finishes it does the same", {L35, L36, U, D},
     {"cue snd01", "draw 3 6 1", "cue snd07", "win"}, Full, 2, 0},
    {"undo past the start stops there", {L35, U, U, D}, {"cue snd01", "draw 3 5 1"}, Full, 1, 0},
};

// Events are cleared before each operation, so only the last operation's events are compared.
TEST(Undo, TableOfCases) {
    for (const UndoCase& c : kUndoCases) {
        SCOPED_TRACE(c.name);
        GameState game = TwoCellGame();
        RecordingEffects effects;
        for (const Op& op : c.ops) {
            effects.events.clear();
            Perform(game, op, effects);
        }
        EXPECT_EQ(effects.events, c.lastEvents);
        EXPECT_EQ(game.board[static_cast<std::size_t>(CellIndex(3, 5))], c.cellAfter);
        EXPECT_EQ(game.correctMarks, c.correct);
        EXPECT_EQ(game.wrongMarks, c.wrong);
        EXPECT_EQ(game.targetMarks, 2);
    }
}

TEST(Undo, WithNothingToTakeBackOrDoAgainNotEvenTheWinTestRuns) {
    GameState game;  // counters 0 = 0: a press anywhere shows the win window
    RecordingEffects effects;
    EXPECT_FALSE(Undo(game, effects).has_value());
    EXPECT_FALSE(Redo(game, effects).has_value());
    EXPECT_EQ(effects.events, Events{});
}

// The step number is kept in column and row (column n % 20, row n / 20 % 20) so step 0 and step 1
// can be told apart.
TEST(MoveHistory, WhenFullTheOldestStepIsForgotten) {
    MoveHistory history;
    const auto step = [](int n) { return MoveStep{std::int8_t(n % 20), std::int8_t(n / 20 % 20), 0, Button::Left}; };
    // Capacity plus one records, so exactly one step, the oldest, falls out.
    for (int n = 0; n <= kHistoryCapacity; ++n) history.Record(step(n));
    EXPECT_EQ(test::StepsInEffect(history), kHistoryCapacity);
    std::optional<MoveStep> last;
    int takenBack = 0;
    while (const std::optional<MoveStep> back = history.TakeBack()) {
        last = back;
        ++takenBack;
    }
    EXPECT_EQ(takenBack, kHistoryCapacity);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->column, step(1).column) << "step 0 is forgotten, step 1 is the oldest left";
    EXPECT_EQ(last->row, step(1).row);
    // Done again from the oldest on, then nothing more.
    const std::optional<MoveStep> first = history.DoAgain();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->column, step(1).column);
    history.Clear();
    // Clear leaves nothing to take back and nothing to do again.
    EXPECT_FALSE(history.TakeBack().has_value());
    EXPECT_FALSE(history.DoAgain().has_value());
}

TEST(Undo, RandomPressesUndosAndRedosKeepTheCountersAndRetraceTheBoards) {
    // A fixed seed keeps each run's sequence the same, so a failure can be repeated.
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> line(0, kBoardSide - 1);
    std::uniform_int_distribution<int> kind(0, 9);
    GameState game;
    StartPuzzle(game, kPuzzleTitles[0]);
    RecordingEffects effects(false);
    // The boards the history can go back and forth between, and which of them is shown.
    std::vector<std::array<CellState, kCellCount>> boards{game.board};
    std::size_t shown = 0;
    for (int step = 0; step < 3000; ++step) {
        const int k = kind(random);
        // For k from 0 to 9: four in ten are left presses, two right, one middle, two undos and
        // one redo.
        const Op op = k < 4   ? Op{Kind::Left, line(random), line(random)}
                      : k < 6 ? Op{Kind::Right, line(random), line(random)}
                      : k < 7 ? Op{Kind::Middle, line(random), line(random)}
                      : k < 9 ? Op{Kind::Undo}
                              : Op{Kind::Redo};
        Perform(game, op, effects);
        // A model of the history: undo moves back through the boards and redo forward, each
        // stopping at an end. A press that changes the board drops every later board and appends
        // the new one, as the history forgets steps taken back. A press that changes nothing adds
        // none.
        if (op.kind == Kind::Undo) {
            if (shown > 0) --shown;
        } else if (op.kind == Kind::Redo) {
            if (shown + 1 < boards.size()) ++shown;
        } else if (game.board != boards[shown]) {
            boards.resize(++shown);
            boards.push_back(game.board);
        }
        ASSERT_EQ(game.board, boards[shown]) << "step " << step;

        int correct = 0, wrong = 0;
        for (std::size_t i = 0; i < game.board.size(); ++i)
            if (game.board[i] == Full) ++(game.solution[i] == 1 ? correct : wrong);
        ASSERT_EQ(game.correctMarks, correct) << "step " << step;
        ASSERT_EQ(game.wrongMarks, wrong) << "step " << step;
    }
    // Fewer boards than the ring's capacity means no step was forgotten, so undoing every step
    // must return to the empty board with both counters at 0.
    ASSERT_LT(boards.size(), std::size_t(kHistoryCapacity)) << "the history must hold every change here";
    while (test::StepsInEffect(game.history) > 0) Undo(game, effects);
    EXPECT_EQ(game.board, GameState{}.board);
    EXPECT_EQ(game.correctMarks, 0);
    EXPECT_EQ(game.wrongMarks, 0);
}

}  // namespace
}  // namespace korv
