// The hint's three presses (line, cells and why, cells marked as one step), a wrong mark first, a change restarting it.
#include "game/HintLesson.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "game/BuiltInPictures.h"
#include "game/Clues.h"
#include "game/PictureGenerator.h"
#include "tests/game/HistoryCounts.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::Events;
using test::RecordingEffects;

// Index of a cell into a BuiltInPicture, through CellIndex.
std::size_t At(Cell cell) { return static_cast<std::size_t>(CellIndex(cell.column, cell.row)); }

// The clues are computed from the solution just set, and CountTargetMarks runs only after that.
void Load(GameState& game, const BuiltInPicture& picture) {
    game.solution = picture;
    ComputeClues(game);
    game.CountTargetMarks();
}

GameState NewGame(const BuiltInPicture& picture) {
    GameState game;
    Load(game, picture);
    return game;
}

// The top row filled, and the bottom left corner: on the empty board, row 2 is the first finished line.
BuiltInPicture TopRowAndCorner() {
    // A value-initialised picture has every cell 0; cells set to 1 are filled.
    BuiltInPicture picture{};
    for (int column = 0; column < kBoardSide; ++column) picture[At({column, 0})] = 1;
    picture[At({0, kBoardSide - 1})] = 1;
    return picture;
}

// The left column filled: no row is finished, and column 2 is the first finished line.
BuiltInPicture LeftColumn() {
    BuiltInPicture picture{};
    for (int row = 0; row < kBoardSide; ++row) picture[At({0, row})] = 1;
    return picture;
}

// The steps one Undo after another would take back: a joined press goes with the one before it.
int UndoSteps(const MoveHistory& history) {
    // Counts the steps in effect that do not join the step before them; a joined step is undone
    // together with its predecessor.
    int steps = 0;
    for (int i = 0; i < history.StepsInEffect(); ++i) steps += history.StepAt(i).joinsPrevious ? 0 : 1;
    return steps;
}

// The low kBoardSide bits set: with 20 cells, bits 0 to 19, meaning every cell of a line.
constexpr LineCells kWholeLine = (LineCells{1} << kBoardSide) - 1;

TEST(HintLesson, NamesTheLineThenItsCellsAndWhyThenMarksThemAsOneStep) {
    GameState game = NewGame(TopRowAndCorner());
    HintLesson lesson;
    RecordingEffects effects;

    const std::optional<HintShown> line = lesson.Press(game, effects);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->stage, HintStage::Line);
    // Line index 1 is row 2 in the sentence, because sentences count from 1.
    EXPECT_EQ(line->line, (LineId{ClueFamily::Row, 1}));
    EXPECT_EQ(line->step.kind, Reasoning::FinishedLine);
    EXPECT_EQ(line->sentence, "Look at row 2.");
    EXPECT_TRUE(line->newHint);

    const std::optional<HintShown> cells = lesson.Press(game, effects);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->stage, HintStage::Cells);
    EXPECT_EQ(cells->line, line->line);
    EXPECT_EQ(cells->filled, 0u);
    EXPECT_EQ(cells->blanked, kWholeLine);
    EXPECT_EQ(cells->sentence, "Row 2: every run is placed, so cells 1 to 20 stay empty.");
    EXPECT_FALSE(cells->newHint);
    // The second press only shows the cells: it records no event and adds no history step.
    EXPECT_TRUE(effects.events.empty()) << "showing changes nothing";
    EXPECT_EQ(game.history.StepsHeld(), 0);

    const std::optional<HintShown> marked = lesson.Press(game, effects);
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->stage, HintStage::Marked);
    EXPECT_EQ(marked->sentence, "Row 2: cells 1 to 20 dotted.");
    EXPECT_FALSE(marked->newHint);
    // The third press gives one cue and one draw per tile of the row at index 1, with no win
    // event.
    Events press = {"cue snd02"};
    for (int column = 0; column < kBoardSide; ++column) press.push_back("draw " + std::to_string(column) + " 1 -1");
    EXPECT_EQ(effects.events, press) << "one cue, every tile, no win";
    for (int column = 0; column < kBoardSide; ++column) EXPECT_EQ(test::At(game, {column, 1}), Dot);
    EXPECT_EQ(UndoSteps(game.history), 1);

    // One Undo takes back all kBoardSide cells of the hint at once, and Redo puts them back.
    const std::optional<StepCells> undone = Undo(game, effects);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->cells.count(), static_cast<std::size_t>(kBoardSide));
    for (int column = 0; column < kBoardSide; ++column) EXPECT_EQ(test::At(game, {column, 1}), Empty);
    EXPECT_EQ(UndoSteps(game.history), 0);
    ASSERT_TRUE(Redo(game, effects));
    for (int column = 0; column < kBoardSide; ++column) EXPECT_EQ(test::At(game, {column, 1}), Dot);
    EXPECT_EQ(test::StepsTakenBack(game.history), 0);

    // Row 3 also has no runs, so the next hint starts fresh at its line.
    const std::optional<HintShown> next = lesson.Press(game, effects);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stage, HintStage::Line);
    EXPECT_EQ(next->sentence, "Look at row 3.");
    EXPECT_TRUE(next->newHint);
}

TEST(HintLesson, StartsAgainAtTheLineWhenTheBoardChangedBetween) {
    RecordingEffects effects(false);
    struct Case {
        const char* name;
        int pressesBefore;  // 1: the line shown, 2: the cells shown
        // Applied between the earlier presses and the press that must start again.
        void (*change)(GameState&, HintLesson&, PressEffects&);
        const char* line;
    };
    const Case cases[] = {
        {"a mark after the line", 1, [](GameState& g, HintLesson&, PressEffects& e) { PressCell(g, Button::Left, {0, 0}, e); },
         "Look at row 2."},
        {"a dot after the cells, on the hinted line", 2,
         [](GameState& g, HintLesson&, PressEffects& e) { PressCell(g, Button::Right, {5, 1}, e); }, "Look at row 2."},
        {"an undo after the cells", 2, [](GameState& g, HintLesson&, PressEffects& e) { Undo(g, e); }, "Look at row 2."},
        {"forgotten, as at a new game", 2, [](GameState&, HintLesson& l, PressEffects&) { l.Forget(); }, "Look at row 2."},
        // The same empty board, another picture: the step must be read from the new clues.
        {"another picture on the same board", 2, [](GameState& g, HintLesson&, PressEffects&) { Load(g, LeftColumn()); },
         "Look at column 2."},
    };
    for (const Case& c : cases) {
        // Each case starts from its own game and lesson, so no change leaks into the next case.
        GameState game = NewGame(TopRowAndCorner());
        // A step in the history for the undo to take back, off the hinted row.
        PressCell(game, Button::Right, {9, 9}, effects);
        HintLesson lesson;
        // The presses before the change must each give a hint, or the case proves nothing.
        for (int press = 0; press < c.pressesBefore; ++press) ASSERT_TRUE(lesson.Press(game, effects)) << c.name;
        c.change(game, lesson, effects);
        // Whatever changed, the next press must be a new hint shown at its line.
        const std::optional<HintShown> again = lesson.Press(game, effects);
        ASSERT_TRUE(again) << c.name;
        EXPECT_EQ(again->stage, HintStage::Line) << c.name;
        EXPECT_EQ(again->sentence, c.line) << c.name;
        EXPECT_TRUE(again->newHint) << c.name;
        const std::optional<HintShown> cells = lesson.Press(game, effects);
        ASSERT_TRUE(cells) << c.name;
        EXPECT_EQ(cells->stage, HintStage::Cells) << c.name;
        // The cells named after the restart must still be unmarked, so the step is read from the
        // board as it is now.
        for (int i = 0; i < kBoardSide; ++i) {
            if ((cells->filled | cells->blanked) >> i & 1u) {
                EXPECT_EQ(MarkAt(game, CellOfLine(cells->line, i)), Empty) << c.name << ": cell " << i << " is marked";
            }
        }
    }
}

TEST(HintLesson, ShowsAWrongMarkFirstAndTakesItBackAtTheNextPress) {
    GameState game = NewGame(TopRowAndCorner());
    RecordingEffects effects;
    // Both marks are wrong: (3, 1) is filled in an empty row, and (7, 0) is dotted in the full top
    // row.
    PressCell(game, Button::Left, {3, 1}, effects);
    PressCell(game, Button::Right, {7, 0}, effects);
    // Clears the setup marks' events, so only the hint's effects are compared.
    effects.events.clear();
    HintLesson lesson;

    const std::optional<HintShown> wrong = lesson.Press(game, effects);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->stage, HintStage::WrongMark);
    // Row 0 comes before row 1 in reading order, so (7, 0) is shown before (3, 1).
    EXPECT_EQ(wrong->wrongCell, (Cell{7, 0})) << "the first in reading order";
    EXPECT_EQ(wrong->line, (LineId{ClueFamily::Row, 0}));
    EXPECT_EQ(wrong->sentence, "Row 1, column 8 is wrong.");
    EXPECT_TRUE(wrong->newHint);
    EXPECT_TRUE(effects.events.empty());

    const std::optional<HintShown> taken = lesson.Press(game, effects);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->stage, HintStage::WrongMarkTakenBack);
    EXPECT_EQ(taken->sentence, "Row 1, column 8 emptied.");
    EXPECT_FALSE(taken->newHint);
    // Taking the mark back redraws that cell and gives one cue; history holds the two marks plus
    // the take-back, three steps.
    EXPECT_EQ(effects.events, (Events{"cue snd02", "draw 7 0 0"}));
    EXPECT_EQ(UndoSteps(game.history), 3);

    // The second wrong mark is shown and then taken back by the next press, leaving no wrong
    // marks.
    const std::optional<HintShown> next = lesson.Press(game, effects);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->stage, HintStage::WrongMark);
    EXPECT_EQ(next->sentence, "Row 2, column 4 is wrong.");
    EXPECT_TRUE(next->newHint);
    ASSERT_TRUE(lesson.Press(game, effects));
    EXPECT_EQ(game.wrongMarks, 0);
    const std::optional<HintShown> reasoned = lesson.Press(game, effects);
    ASSERT_TRUE(reasoned);
    EXPECT_EQ(reasoned->stage, HintStage::Line) << "no mark is wrong: the hint reasons";
}

// Hints alone finish a picture: every third press one step of the history, one cue, and the win once, at the end.
TEST(HintLesson, AloneFinishesEveryPictureWithOneHistoryStepAHint) {
    const std::vector<std::pair<std::string, BuiltInPicture>> pictures = {
        {"Harrow field", kHarrowFieldPicture},
        {"Quill parade", kQuillParadePicture},
        {"Random 4711", GeneratePicture(4711)},
    };
    for (const auto& [name, picture] : pictures) {
        GameState game = NewGame(picture);
        HintLesson lesson;
        RecordingEffects effects(false);
        int hints = 0;
        // expected cycles 0, 1, 2 for the Line, Cells and Marked stages.
        for (int expected = 0;; expected = (expected + 1) % 3) {
            const int steps = UndoSteps(game.history);
            const int cues = effects.cues;
            const int wins = effects.wins;
            const std::optional<HintShown> shown = lesson.Press(game, effects);
            // No hint means the lesson has nothing left to show, which ends the loop.
            if (!shown) break;
            const HintStage stages[] = {HintStage::Line, HintStage::Cells, HintStage::Marked};
            ASSERT_EQ(shown->stage, stages[expected]) << name;
            ASSERT_EQ(shown->newHint, expected == 0) << name;
            hints += shown->newHint ? 1 : 0;
            // Only the marking press adds a history step.
            ASSERT_EQ(UndoSteps(game.history), steps + (expected == 2 ? 1 : 0)) << name;
            // A marking press gives one cue, plus one more when it wins the game.
            ASSERT_EQ(effects.cues - cues, expected == 2 ? 1 + (effects.wins - wins) : 0) << name;
            // Stops a loop that never ends: more new hints than cells fails the test.
            ASSERT_LE(hints, kCellCount) << name;
        }
        EXPECT_TRUE(PictureComplete(game)) << name;
        EXPECT_EQ(game.wrongMarks, 0) << name;
        EXPECT_EQ(effects.wins, 1) << name;
        // Picture index i is read as column i / kBoardSide and row i % kBoardSide, column by
        // column.
        for (int i = 0; i < kCellCount; ++i) {
            EXPECT_EQ(MarkAt(game, {i / kBoardSide, i % kBoardSide}), picture[static_cast<std::size_t>(i)] == 1 ? Full : Dot)
                << name << " cell " << i;
        }
    }
}

}  // namespace
}  // namespace korv
