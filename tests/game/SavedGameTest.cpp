// Tests of the saved game: round trips through the text, a restored game playing on as the original, and refusals.
#include "game/SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/Catalogue.h"
#include "game/KeptText.h"
#include "game/Marking.h"
#include "game/Stroke.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::RecordingEffects;

// `presses` presses of either button on cells drawn at random, each a step; with `strokes`, strokes along rows among
// them, a few undone on the way and the last two taken back, to be done again.
GameState PlayedGame(std::string_view title, int presses, bool strokes = true) {
    // Effects that only count, so thousands of presses allocate no event words.
    GameState game;
    GameUi ui;
    RecordingEffects effects(false);
    StartPuzzle(game, title);
    // A fixed seed makes the same game on every run, so a failure can be played again.
    std::mt19937 random(7);
    for (int i = 0; i < presses; ++i) {
        // A braced list evaluates its elements in order, so the column is always drawn before the
        // row.
        const Cell cell{static_cast<int>(random() % kBoardSide), static_cast<int>(random() % kBoardSide)};
        const Button button = random() % 2 == 0 ? Button::Left : Button::Right;
        // Every 50th press is a stroke across the whole row of the drawn cell, from column 0 to
        // the last.
        if (strokes && i % 50 == 49) {
            BeginStroke(game, ui, button, {0, cell.row}, effects);
            DragStroke(game, ui, kBoardSide - 1, cell.row, effects);
            EndStroke(ui);
        } else {
            PressCell(game, button, cell, effects);
        }
        // Every 97th press is followed by an undo, so steps taken back are later overwritten by
        // new ones.
        if (strokes && i % 97 == 96) Undo(game, effects);
    }
    // The two closing undos leave two steps to redo, and the restored game must keep them.
    if (strokes) {
        Undo(game, effects);
        Undo(game, effects);
    }
    return game;
}

// Saves with a cursor, play time and hint count, writes the text, reads it back and checks that
// these came through; the game restored into has already started another puzzle, so the restore
// must replace that puzzle whole.
GameState Restored(const GameState& original, Cell cursor = {4, 9}, std::int64_t ms = 754'321, std::int64_t hints = 3) {
    const SavedGameReading reading = ReadSavedGame(WriteSavedGame(SaveGame(original, cursor, ms, hints)));
    EXPECT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.game.cursor, cursor);
    EXPECT_EQ(reading.game.playMilliseconds, ms);
    EXPECT_EQ(reading.game.hintsUsed, hints);
    GameState restored;
    StartPuzzle(restored, kPuzzleTitles[1]);
    RestoreGame(restored, reading.game);
    return restored;
}

// The clues are compared only by the first row's count, enough to show they were rebuilt for the
// restored puzzle.
void ExpectSameGame(const GameState& a, const GameState& b) {
    EXPECT_EQ(a.currentPuzzle, b.currentPuzzle);
    EXPECT_EQ(a.solution, b.solution);
    EXPECT_EQ(a.board, b.board);
    EXPECT_EQ(a.correctMarks, b.correctMarks);
    EXPECT_EQ(a.wrongMarks, b.wrongMarks);
    EXPECT_EQ(a.targetMarks, b.targetMarks);
    EXPECT_EQ(a.puzzleStarted, b.puzzleStarted);
    EXPECT_EQ(a.clues.rows[0].count, b.clues.rows[0].count);
}

// Undo to the history's start, then redo to its end, on both games at once: every step changes the same cells
// and asks the same of the window.
void ExpectSameHistory(GameState original, GameState restored) {
    // Each game has its own recorder with words on, so the two event lists can be compared in full
    // at the end.
    RecordingEffects originalEffects;
    RecordingEffects restoredEffects;
    int undone = 0;
    for (;;) {
        const std::optional<StepCells> a = Undo(original, originalEffects);
        const std::optional<StepCells> b = Undo(restored, restoredEffects);
        // Both histories must run out at the same undo; a mismatch stops the test there, reporting
        // how many were undone.
        ASSERT_EQ(a.has_value(), b.has_value()) << "after " << undone << " undos";
        if (!a) break;
        ++undone;
        ASSERT_EQ(a->cells, b->cells);
        ASSERT_EQ(original.board, restored.board);
    }
    for (;;) {
        // Redo runs forward through every step the undos took back, which covers the steps held
        // beyond those in effect.
        const std::optional<StepCells> a = Redo(original, originalEffects);
        const std::optional<StepCells> b = Redo(restored, restoredEffects);
        ASSERT_EQ(a.has_value(), b.has_value());
        if (!a) break;
        ASSERT_EQ(original.board, restored.board);
    }
    // Both games asked the window for the same cues and draws, in the same order.
    EXPECT_EQ(originalEffects.events, restoredEffects.events);
    ExpectSameGame(original, restored);
}

// One history to round-trip: its test name, the puzzle title, the number of presses, and whether
// strokes, undos and the closing take-backs are mixed in.
struct RoundTrip {
    const char* name;
    std::string_view title;
    int presses;
    bool strokes;
};

class SavedGameRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(SavedGameRoundTrip, RestoresAGameThatPlaysOnAsBefore) {
    const GameState original = PlayedGame(GetParam().title, GetParam().presses, GetParam().strokes);
    // Strokes make more steps than presses: the count is known without them, and past the ring's capacity.
    if (!GetParam().strokes || GetParam().presses > kHistoryCapacity) {
        ASSERT_EQ(original.history.StepsHeld(), std::min(GetParam().presses, kHistoryCapacity));
    }
    const GameState restored = Restored(original);
    ExpectSameGame(original, restored);
    ExpectSameHistory(original, restored);

    // And the text written again is the same text.
    const std::string text = WriteSavedGame(SaveGame(original, {0, 0}, 0, 0));
    EXPECT_EQ(WriteSavedGame(ReadSavedGame(text).game), text);
}

// Five histories: none, one step, a mixed one on a generated title, a ring exactly full, and one
// far past its capacity.
INSTANTIATE_TEST_SUITE_P(
    Histories, SavedGameRoundTrip,
    testing::Values(RoundTrip{"NoStep", kPuzzleTitles[0], 0, false}, RoundTrip{"OneStep", kPuzzleTitles[1], 1, false},
                    RoundTrip{"AFewSteps", "Random 4711", 120, true},
                    // The ring just full, then past its capacity with its oldest steps forgotten.
                    RoundTrip{"FullRing", kPuzzleTitles[0], kHistoryCapacity, false},
                    RoundTrip{"PastCapacity", kPuzzleTitles[0], 9000, true}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Left fills and right dots; the second press on (2, 0) acts on a filled cell, and the two undos
// take back both presses on that cell, leaving it empty with 4 steps held and 2 in effect.
TEST(SavedGame, KeepsEveryMarkAndTheStepsTakenBack) {
    GameState game;
    RecordingEffects effects(false);
    StartPuzzle(game, kPuzzleTitles[0]);
    PressCell(game, Button::Left, {0, 0}, effects);
    PressCell(game, Button::Right, {1, 0}, effects);
    PressCell(game, Button::Left, {2, 0}, effects);
    PressCell(game, Button::Right, {2, 0}, effects);
    Undo(game, effects);
    Undo(game, effects);

    const SavedGame saved = ReadSavedGame(WriteSavedGame(SaveGame(game, {1, 2}, 5, 0))).game;
    EXPECT_EQ(saved.board[0], Full);
    EXPECT_EQ(saved.board[static_cast<std::size_t>(CellIndex(1, 0))], Dot);
    EXPECT_EQ(saved.board[static_cast<std::size_t>(CellIndex(2, 0))], Empty);
    // Steps taken back are still written out, so they can be redone after a restore.
    ASSERT_EQ(saved.steps.size(), 4u);
    EXPECT_EQ(saved.stepsInEffect, 2);

    GameState restored;
    // Restored into a default game, not one already started on a puzzle.
    RestoreGame(restored, saved);
    ASSERT_TRUE(Redo(restored, effects));
    ASSERT_TRUE(Redo(restored, effects));
    // Once the two steps taken back are redone, nothing is left to redo, and (2, 0) is a dot again
    // as it was before the undos.
    EXPECT_FALSE(Redo(restored, effects));
    EXPECT_EQ(restored.board[static_cast<std::size_t>(CellIndex(2, 0))], Dot);
}

TEST(SavedGame, AFinishedPictureStaysFinished) {
    GameState game;
    RecordingEffects effects(false);
    StartPuzzle(game, kPuzzleTitles[1]);
    // index / kBoardSide is taken as the column and index % kBoardSide as the row; the picture
    // completes only if this matches the order of the solution's cells, filling exactly those
    // cells and placing no dots.
    for (int index = 0; index < kCellCount; ++index)
        if (game.solution[static_cast<std::size_t>(index)] == 1)
            PressCell(game, Button::Left, {index / kBoardSide, index % kBoardSide}, effects);
    ASSERT_TRUE(PictureComplete(game));

    const GameState restored = Restored(game);
    EXPECT_TRUE(PictureComplete(restored));
    // The finished state must also survive undoing and redoing the whole history.
    ExpectSameHistory(game, restored);
}

// A small game's text, one step of each kind: lines 49 to 51 are the steps, 52 the end.
std::string SmallGameText() {
    // Three presses: a fill at (0, 0), a dot at (1, 0), then a second right press on (1, 0) that
    // the undo takes back, giving the 3 steps held and 2 in effect that the refusals below read as
    // "steps 3 2".
    GameState game;
    RecordingEffects effects(false);
    StartPuzzle(game, kPuzzleTitles[0]);
    PressCell(game, Button::Left, {0, 0}, effects);
    PressCell(game, Button::Right, {1, 0}, effects);
    PressCell(game, Button::Right, {1, 0}, effects);
    Undo(game, effects);
    // Places in the text count from 1, which is why column 21 and row 0 are out of range below.
    return WriteSavedGame(SaveGame(game, {2, 3}, 1000, 1));
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // Only the first occurrence is replaced; if `from` is missing, the test fails and the text is
    // returned as it was.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The line `number` (from 1) of the text replaced.
std::string WithLine(const std::string& text, int number, std::string_view line) {
    // Each newline passed moves start to the next line's first byte, so lines count from 1; the
    // line's own newline is kept.
    std::size_t start = 0;
    for (int i = 1; i < number; ++i) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start);
    return std::string(text).replace(start, end - start, line);
}

// A way to spoil the small game's text, with the exact reason the reader must give for refusing
// it.
struct BadFile {
    const char* name;
    std::function<std::string(const std::string&)> spoil;
    std::string_view reason;
};

// Each case changes one thing in the small game's text: the header, a field line, a board row, the
// "steps 3 2" line, one of the three step lines or the end; the reasons count lines from 1.
// Windows line ends replace only the first newline, so already the header is not recognised.
const BadFile kBadFiles[] = {
    {"Empty", [](const std::string&) { return std::string(); }, "not a saved game"},
    {"OtherText", [](const std::string&) { return std::string("hello\n"); }, "not a saved game"},
    {"LongFirstLine", [](const std::string&) { return std::string(5000, 'k'); }, "not a saved game"},
    {"NoVersion", [](const std::string& t) { return WithLine(t, 1, "korvanite-game"); }, "not a saved game"},
    {"NewerVersion", [](const std::string& t) { return WithLine(t, 1, "korvanite-game 7"); },
     "format version 7 is newer than this game's 1"},
    {"OlderVersion", [](const std::string& t) { return WithLine(t, 1, "korvanite-game 0"); },
     "format version 0 is unknown"},
    {"LongLine", [](const std::string& t) { return WithLine(t, 2, "title " + std::string(kMostLineBytes, 'a')); },
     "line 2 too long"},
    {"UnknownTitle", [](const std::string& t) { return WithLine(t, 2, "title Harrow fields"); },
     "line 2 unknown title"},
    {"GeneratedTitleOutOfRange", [](const std::string& t) { return WithLine(t, 2, "title Random 0"); },
     "line 2 unknown title"},
    {"MissingItem", [](const std::string& t) { return WithLine(t, 3, "time 5"); }, "line 3 expected \"cursor ...\""},
    {"ColumnOutOfRange", [](const std::string& t) { return WithLine(t, 3, "cursor 25 4"); },
     "line 3 column 25 out of range"},
    {"RowZero", [](const std::string& t) { return WithLine(t, 3, "cursor 3 0"); }, "line 3 row 0 out of range"},
    {"CursorWithMore", [](const std::string& t) { return WithLine(t, 3, "cursor 3 4 5"); },
     "line 3 more after the cursor's cell"},
    {"TimeOutOfRange", [](const std::string& t) { return WithLine(t, 4, "time 1000000000000"); },
     "line 4 play time out of range"},
    {"NegativeHints", [](const std::string& t) { return WithLine(t, 5, "hints -1"); },
     "line 5 number of hints out of range"},
    {"LeadingZero", [](const std::string& t) { return WithLine(t, 5, "hints 01"); },
     "line 5 number of hints out of range"},
    {"ShortRow", [](const std::string& t) { return WithLine(t, 8, "..................."); },
     "line 8 is not a row of 20 cells"},
    {"UnknownMark", [](const std::string& t) { return WithLine(t, 9, "..........o........."); },
     "line 9 has an unknown mark"},
    {"TooManySteps", [](const std::string& t) { return Replaced(t, "steps 3 2", "steps 4097 2"); },
     "line 48 number of steps out of range"},
    {"MoreInEffectThanHeld", [](const std::string& t) { return Replaced(t, "steps 3 2", "steps 3 4"); },
     "line 48 steps in effect out of range"},
    {"StepOffTheBoard", [](const std::string& t) { return WithLine(t, 49, "21 1 empty left new"); },
     "line 49 column 21 out of range"},
    {"UnknownButton", [](const std::string& t) { return WithLine(t, 49, "1 1 empty middle new"); },
     "line 49 has an unknown button"},
    {"StepOnAnotherMark", [](const std::string& t) { return WithLine(t, 50, "2 1 full right new"); },
     "line 50 does not follow from the board before it"},
    {"BoardOffTheHistory", [](const std::string& t) { return WithLine(t, 7, "#x.................#"); },
     "the history does not replay onto the board"},
    {"StepTakenBackDoesNotFollow", [](const std::string& t) { return WithLine(t, 51, "3 1 dot right new"); },
     "line 51 does not follow from the board before it"},
    {"CutShortAtALine", [](const std::string& t) { return t.substr(0, t.find("steps")); },
     "cut short after line 47"},
    {"CutShortInALine", [](const std::string& t) { return t.substr(0, t.size() - 2); }, "line 52 cut short"},
    {"NoEnd", [](const std::string& t) { return WithLine(t, 52, "fin"); }, "line 52 expected \"end\""},
    {"MoreAfterTheEnd", [](const std::string& t) { return t + "end\n"; }, "line 53 more text after the end"},
    {"WindowsLineEnds", [](const std::string& t) { return Replaced(t, "\n", "\r\n"); }, "not a saved game"},
};

class SavedGameRefusal : public testing::TestWithParam<BadFile> {};

TEST_P(SavedGameRefusal, RefusesWithItsReason) {
    // A refused file gives back a default game, with nothing half-read into it.
    const SavedGameReading reading = ReadSavedGame(GetParam().spoil(SmallGameText()));
    EXPECT_EQ(reading.error, GetParam().reason);
    EXPECT_EQ(reading.game, SavedGame());
}

INSTANTIATE_TEST_SUITE_P(BadFiles, SavedGameRefusal, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// The unspoiled text reads, so each refusal above comes from its spoil alone.
TEST(SavedGame, TheSmallGameItselfIsRead) {
    const SavedGameReading reading = ReadSavedGame(SmallGameText());
    EXPECT_TRUE(reading.ok()) << reading.error;
    EXPECT_EQ(reading.game.title, kPuzzleTitles[0]);
}

}  // namespace
}  // namespace korv
