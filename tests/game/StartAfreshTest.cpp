// Tests of start afresh: the board emptied as one step of the history, with one cue and the counters following.
#include <gtest/gtest.h>

#include "game/Catalogue.h"
#include "game/Marking.h"
#include "tests/game/HistoryCounts.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::Events;
using test::RecordingEffects;
using test::TwoCellGame;

// (3, 5) filled rightly, (4, 5) wrongly, (3, 6) dotted wrongly, and (0, 0) dotted.
GameState MarkedGame() {
    GameState game = TwoCellGame();
    RecordingEffects effects(false);
    PressCell(game, Button::Left, {3, 5}, effects);
    PressCell(game, Button::Left, {4, 5}, effects);
    PressCell(game, Button::Right, {3, 6}, effects);
    PressCell(game, Button::Right, {0, 0}, effects);
    return game;
}

TEST(StartAfresh, EmptiesTheBoardWithOneCueAndTheCountersFollowing) {
    GameState game = MarkedGame();
    RecordingEffects effects;
    const std::optional<StepCells> emptied = StartAfresh(game, effects);
    ASSERT_TRUE(emptied);
    EXPECT_EQ(emptied->cells.count(), 4u);
    EXPECT_EQ(emptied->now, Empty);
    EXPECT_EQ(game.board, GameState().board);
    EXPECT_EQ(game.correctMarks, 0);
    EXPECT_EQ(game.wrongMarks, 0);
    // The filled cells first, so the cue is a cleared fill's.
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 3 5 0", "draw 4 5 0", "draw 0 0 0", "draw 3 6 0"}));
}

TEST(StartAfresh, IsOneStepThatUndoTakesBackAndRedoDoesAgain) {
    GameState game = MarkedGame();
    const GameState marked = game;
    RecordingEffects effects(false);
    ASSERT_TRUE(StartAfresh(game, effects));
    EXPECT_EQ(test::StepsInEffect(game.history), 8);  // four presses, then four cells emptied

    const std::optional<StepCells> undone = Undo(game, effects);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->cells.count(), 4u);
    EXPECT_TRUE(undone->mixed) << "fills and dots come back at once";
    EXPECT_EQ(game.board, marked.board);
    EXPECT_EQ(game.correctMarks, 1);
    EXPECT_EQ(game.wrongMarks, 1);
    EXPECT_EQ(test::StepsInEffect(game.history), 4);

    RecordingEffects redoEffects;
    const std::optional<StepCells> redone = Redo(game, redoEffects);
    ASSERT_TRUE(redone);
    EXPECT_FALSE(redone->mixed);
    EXPECT_EQ(game.board, GameState().board);
    EXPECT_EQ(redoEffects.cues, 1);
    EXPECT_EQ(redoEffects.tiles, 4);
    EXPECT_FALSE(Redo(game, effects));
}

TEST(StartAfresh, OnAnEmptyBoardDoesNothing) {
    GameState game = TwoCellGame();
    RecordingEffects effects;
    PressCell(game, Button::Left, {3, 5}, effects);
    Undo(game, effects);
    effects.events.clear();
    EXPECT_FALSE(StartAfresh(game, effects));
    EXPECT_TRUE(effects.events.empty());
    // The step taken back can still be done again: nothing was recorded.
    EXPECT_EQ(test::StepsTakenBack(game.history), 1);
}

TEST(StartAfresh, OfDotsAlonePlaysTheDotsCue) {
    GameState game = TwoCellGame();
    RecordingEffects effects(false);
    PressCell(game, Button::Right, {1, 1}, effects);
    PressCell(game, Button::Right, {2, 2}, effects);
    RecordingEffects afresh;
    ASSERT_TRUE(StartAfresh(game, afresh));
    EXPECT_EQ(afresh.events, (Events{"cue snd02", "draw 1 1 0", "draw 2 2 0"}));
}

// A finished picture emptied shows no win window on the way, and its undo finishes it again.
TEST(StartAfresh, OfAFinishedPictureWinsOnlyWhenUndone) {
    GameState game = TwoCellGame();
    RecordingEffects effects(false);
    PressCell(game, Button::Left, {3, 5}, effects);
    PressCell(game, Button::Left, {3, 6}, effects);
    PressCell(game, Button::Right, {9, 9}, effects);
    ASSERT_TRUE(PictureComplete(game));
    RecordingEffects afresh;
    StartAfresh(game, afresh);
    EXPECT_EQ(afresh.wins, 0);
    RecordingEffects undo;
    Undo(game, undo);
    EXPECT_EQ(undo.wins, 1);
}

}  // namespace
}  // namespace korv
