// Tests of the marking rules: press transitions, pointer mapping, guide bars, press effects and counters.
#include "game/Marking.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "game/Catalogue.h"
#include "game/Stroke.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

using test::Events;
using test::RecordingEffects;
using test::TwoCellGame;

// Client coordinate 96 is the first pixel of column 0, and tiles repeat every 11 pixels. For
// example, ClientOf(7) is 96 + 77 + 4 = 177, a pixel inside tile 7.
constexpr int kClientOfColumn0 = 96;
constexpr int ClientOf(int line) { return kClientOfColumn0 + 11 * line + 4; }  // inside the tile

// A case gives what TransitionFor must return for one button, one prior cell state and one
// solution value. A solution of 1 marks a picture cell. A tile of nullopt means nothing is drawn,
// and the deltas are the changes to the correct and wrong counters.
struct TransitionCase {
    Button button;
    CellState before;
    std::int32_t solution;
    CellState after;
    std::optional<CellState> tile;
    int correctDelta;
    int wrongDelta;
    std::string_view cue;  // empty: none
};

// A left press makes Empty or Dot Full and takes Full back to Empty. A right press makes Empty or
// Full a Dot and takes a Dot back to Empty. A middle press changes nothing. Only entering or
// leaving Full moves a counter: the correct counter on a picture cell, the wrong counter
// elsewhere.
const TransitionCase kTransitions[] = {
    {Button::Left, Empty, 1, Full, Full, +1, 0, "snd01"},
    {Button::Left, Empty, 0, Full, Full, 0, +1, "snd01"},
    {Button::Left, Dot, 1, Full, Full, +1, 0, "snd01"},
    {Button::Left, Dot, 0, Full, Full, 0, +1, "snd01"},
    {Button::Left, Full, 1, Empty, Empty, -1, 0, "snd01"},
    {Button::Left, Full, 0, Empty, Empty, 0, -1, "snd01"},
    {Button::Right, Empty, 1, Dot, Dot, 0, 0, "snd02"},
    {Button::Right, Empty, 0, Dot, Dot, 0, 0, "snd02"},
    {Button::Right, Dot, 1, Empty, Empty, 0, 0, "snd02"},
    {Button::Right, Dot, 0, Empty, Empty, 0, 0, "snd02"},
    {Button::Right, Full, 1, Dot, Dot, -1, 0, "snd02"},
    {Button::Right, Full, 0, Dot, Dot, 0, -1, "snd02"},
    {Button::Middle, Empty, 1, Empty, std::nullopt, 0, 0, ""},
    {Button::Middle, Empty, 0, Empty, std::nullopt, 0, 0, ""},
    {Button::Middle, Dot, 1, Dot, std::nullopt, 0, 0, ""},
    {Button::Middle, Dot, 0, Dot, std::nullopt, 0, 0, ""},
    {Button::Middle, Full, 1, Full, std::nullopt, 0, 0, ""},
    {Button::Middle, Full, 0, Full, std::nullopt, 0, 0, ""},
};

// The table has all 3 × 3 × 2 = 18 combinations, so any change to a transition shows here.
TEST(TransitionFor, CompleteTable) {
    for (const TransitionCase& c : kTransitions) {
        const MarkTransition t = TransitionFor(c.button, c.before, c.solution);
        const std::string where = "button " + std::to_string(static_cast<int>(c.button)) + ", before " +
                                  std::to_string(c.before) + ", solution " + std::to_string(c.solution);
        EXPECT_EQ(t.after, c.after) << where;
        EXPECT_EQ(t.tileDrawn, c.tile) << where;
        EXPECT_EQ(t.correctDelta, c.correctDelta) << where;
        EXPECT_EQ(t.wrongDelta, c.wrongDelta) << where;
        // A transition without a cue carries nullptr, which is compared as an empty view so that
        // it matches the table's "".
        EXPECT_EQ(t.cue == nullptr ? std::string_view{} : std::string_view{t.cue}, c.cue) << where;
    }
}

// The cases fit column = (x − 95) / 11 truncated toward zero, with the same rule for rows. For
// example, 106 gives 11 / 11 = 1, and 85 gives −10 / 11 = 0, so 85..95 still land on column 0.
// Then 84 gives −1 and 315 gives 20, which are both off the grid.
TEST(CellFromClient, TruncatingDivisionFromOffset95) {
    struct Case {
        int clientX, clientY;
        std::optional<std::pair<int, int>> cell;
    };
    const Case cases[] = {
        {96, 96, {{0, 0}}},     {105, 105, {{0, 0}}},   // tile (0, 0) itself
        {106, 96, {{1, 0}}},    {96, 106, {{0, 1}}},    // grid line right of and below a tile: next cell
        {85, 85, {{0, 0}}},     {94, 95, {{0, 0}}},     // truncation toward zero keeps 85..95 on column 0
        {84, 96, std::nullopt}, {96, 84, std::nullopt}, {0, 0, std::nullopt},
        {314, 314, {{19, 19}}}, {303, 305, {{18, 19}}}, {315, 200, std::nullopt}, {200, 315, std::nullopt},
        {ClientOf(7), ClientOf(12), {{7, 12}}},
    };
    for (const Case& c : cases) {
        const std::optional<Cell> cell = CellFromClient(c.clientX, c.clientY);
        ASSERT_EQ(cell.has_value(), c.cell.has_value()) << c.clientX << ", " << c.clientY;
        if (cell) {
            EXPECT_EQ(cell->column, c.cell->first) << c.clientX << ", " << c.clientY;
            EXPECT_EQ(cell->row, c.cell->second) << c.clientX << ", " << c.clientY;
        }
    }
}

// The places fit 96 + 11 × ((client − 95) / 11 truncated), with the index clamped at 19 above and
// not bounded below. For example, 106 gives 107, 315 and 900 both give 305, 84 gives 85, and −200
// gives 96 − 286 = −190. The other coordinate, 150, falls on index 5.
TEST(GuideBarPlace, FollowsColumnAndRowClampedOnlyAt19) {
    struct Case {
        int client, place;
    };
    const Case cases[] = {
        {96, 96}, {106, 107}, {ClientOf(12), 228}, {314, 305}, {315, 305}, {900, 305},  // clamped at 19
        {85, 96}, {84, 85}, {73, 74}, {-200, -190},                                      // no lower bound
    };
    for (const Case& c : cases) {
        const GuideBarPositions byColumn = GuideBarPlace(c.client, 150);
        EXPECT_EQ(byColumn.bov0Left, c.place) << "clientX " << c.client;
        EXPECT_EQ(byColumn.zyk0Top, TileStart(5));
        const GuideBarPositions byRow = GuideBarPlace(150, c.client);
        EXPECT_EQ(byRow.zyk0Top, c.place) << "clientY " << c.client;
        EXPECT_EQ(byRow.bov0Left, TileStart(5));
    }
}

// The event "draw 3 5 1" records column 3, row 5 and the drawn state. Full is drawn as 1 and Dot
// as −1, as the two presses show.
TEST(Press, CueComesBeforeTheDrawingOfThePressedCell) {
    GameUi ui;
    GameState game = TwoCellGame();
    RecordingEffects effects;
    Press(game, ui, Button::Left, ClientOf(3), ClientOf(5), effects);
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 3 5 1"}));
    EXPECT_EQ(game.board[static_cast<std::size_t>(CellIndex(3, 5))], Full);
    EXPECT_EQ(game.correctMarks, 1);
    effects.events.clear();
    Press(game, ui, Button::Right, ClientOf(0), ClientOf(19), effects);
    EXPECT_EQ(effects.events, (Events{"cue snd02", "draw 0 19 -1"}));
    EXPECT_EQ(game.board[static_cast<std::size_t>(CellIndex(0, 19))], Dot);
}

// Filling (3, 5) and then (3, 6) brings the correct counter to the target with no wrong marks, so
// the win cue and window follow that press's own cue and drawing.
TEST(Press, WinningPressPlaysItsCueThenTheWinCueThenShowsTheWindow) {
    GameUi ui;
    GameState game = TwoCellGame();
    RecordingEffects effects;
    Press(game, ui, Button::Left, ClientOf(3), ClientOf(5), effects);
    effects.events.clear();
    Press(game, ui, Button::Left, ClientOf(3), ClientOf(6), effects);
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 3 6 1", "cue snd07", "win"}));

    effects.events.clear();
    // The middle press draws nothing and plays no cue of its own, but the counters still match the
    // target, so the win shows again.
    Press(game, ui, Button::Middle, ClientOf(10), ClientOf(10), effects);
    EXPECT_EQ(effects.events, (Events{"cue snd07", "win"})) << "a middle press on a finished board";
    EXPECT_EQ(game.correctMarks, 2);
}

// A dot on (3, 5) moves no counter, so filling (3, 6) alone does not win. Once (3, 5) is filled
// over the dot, the game wins. A later dot on a non-picture cell leaves the counters matching, so
// the win shows once more.
TEST(Press, DotsNeverCount) {
    GameUi ui;
    GameState game = TwoCellGame();
    RecordingEffects effects;
    Press(game, ui, Button::Right, ClientOf(3), ClientOf(5), effects);
    Press(game, ui, Button::Left, ClientOf(3), ClientOf(6), effects);
    EXPECT_EQ(effects.events, (Events{"cue snd02", "draw 3 5 -1", "cue snd01", "draw 3 6 1"}))
        << "a dot on a picture cell leaves it unfinished";

    effects.events.clear();
    Press(game, ui, Button::Left, ClientOf(3), ClientOf(5), effects);
    Press(game, ui, Button::Right, ClientOf(9), ClientOf(9), effects);
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 3 5 1", "cue snd07", "win", "cue snd02", "draw 9 9 -1", "cue snd07", "win"}));
}

// The stray fill at (4, 5) keeps the wrong counter at 1 and blocks the win. A right press turns
// that cell from Full to Dot, its wrong delta of −1 clears the block, and the game wins at once.
TEST(Press, WrongFillBlocksTheWinUntilTakenBack) {
    GameUi ui;
    GameState game = TwoCellGame();
    RecordingEffects effects;
    Press(game, ui, Button::Left, ClientOf(3), ClientOf(5), effects);
    Press(game, ui, Button::Left, ClientOf(4), ClientOf(5), effects);
    Press(game, ui, Button::Left, ClientOf(3), ClientOf(6), effects);
    EXPECT_EQ(game.wrongMarks, 1);
    EXPECT_EQ(effects.events, (Events{"cue snd01", "draw 3 5 1", "cue snd01", "draw 4 5 1", "cue snd01", "draw 3 6 1"}));
    effects.events.clear();
    Press(game, ui, Button::Right, ClientOf(4), ClientOf(5), effects);
    EXPECT_EQ(effects.events, (Events{"cue snd02", "draw 4 5 -1", "cue snd07", "win"}));
}

// All of these points map to no cell, so no button may cue, draw, change the board or declare a
// win.
TEST(Press, OffTheGridDoesNothingAtAll) {
    GameUi ui;
    GameState game;  // counters 0 = 0: any press on the grid would show the win window
    RecordingEffects effects;
    for (const Button button : {Button::Left, Button::Right, Button::Middle}) {
        Press(game, ui, button, 84, ClientOf(3), effects);
        Press(game, ui, button, ClientOf(3), 315, effects);
        Press(game, ui, button, -1000, -1000, effects);
    }
    EXPECT_TRUE(effects.events.empty());
    EXPECT_EQ(game.board, GameState{}.board);
    // Client point (85, 85) maps to cell (0, 0), so this press reaches the win check on the
    // untouched game.
    Press(game, ui, Button::Middle, 85, 85, effects);
    EXPECT_EQ(effects.events, (Events{"cue snd07", "win"}));
}

// Clients from 60 to 340 include points off the grid on every side. The game restarts every 2000
// presses with a random title, one of which names no puzzle.
TEST(Press, CountersMatchTheBoardOverRandomPlay) {
    GameUi ui;
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> client(60, 340);
    std::uniform_int_distribution<int> buttonOf(0, 2);
    std::uniform_int_distribution<int> titleOf(0, 2);
    const std::string_view titles[] = {kPuzzleTitles[0], kPuzzleTitles[1], "no such puzzle"};
    GameState game;
    // Only the win count is read here. Each press's wins are compared before and after that press.
    RecordingEffects effects(false);
    for (int press = 0; press < 40000; ++press) {
        if (press % 2000 == 0) {
            StartPuzzle(game, titles[titleOf(random)]);
        }
        const int x = client(random), y = client(random);
        const int winsBefore = effects.wins;
        Press(game, ui, static_cast<Button>(buttonOf(random)), x, y, effects);

        // The counters are recounted from the board after each press, so any transition that
        // updates a counter wrongly is caught at the press that did it.
        int correct = 0, wrong = 0;
        for (std::size_t i = 0; i < game.board.size(); ++i) {
            ASSERT_TRUE(game.board[i] == Empty || game.board[i] == Full || game.board[i] == Dot);
            if (game.board[i] == Full) ++(game.solution[i] == 1 ? correct : wrong);
        }
        ASSERT_EQ(game.correctMarks, correct) << "press " << press;
        ASSERT_EQ(game.wrongMarks, wrong) << "press " << press;
        ASSERT_LE(game.correctMarks, game.targetMarks) << "press " << press;
        // A win is expected exactly when the press lands on the grid and the recount matches the
        // target with no wrong marks. A press off the grid must never show a win.
        const bool shouldWin = CellFromClient(x, y) && correct == game.targetMarks && wrong == 0;
        ASSERT_EQ(effects.wins - winsBefore, shouldWin ? 1 : 0) << "press " << press;
    }
}

}  // namespace
}  // namespace korv
