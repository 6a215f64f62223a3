// Checks that play allocates nothing: presses, strokes, undo and redo, start afresh, the play clock, clues and their
// progress, a screen reader's words, stored text decoding, scroller and animation ticks, solving, generated pictures,
// the hint that teaches, and the solve by a player's steps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include <array>

#include "game/Catalogue.h"
#include "game/ClueProgress.h"
#include "game/Clues.h"
#include "game/GridSolver.h"
#include "game/HintLesson.h"
#include "game/InfoScroller.h"
#include "game/Marking.h"
#include "game/PlayClock.h"
#include "game/SolveMeasures.h"
#include "game/SpokenBoard.h"
#include "game/StoredText.h"
#include "game/StoredTexts.h"
#include "game/Stroke.h"
#include "game/TextPicture.h"
#include "game/WinAnimation.h"
#include "tests/game/RecordingEffects.h"

namespace {

// Counts every call of the replaced global operator new, which covers every new-expression in the
// test binary.
long allocations = 0;

}  // namespace

// A request of size 0 asks malloc for one byte, so that a null result always means failure and
// becomes bad_alloc.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
// The array form forwards to the single form, so each array allocation counts once.
void* operator new[](std::size_t size) { return operator new(size); }
// Every form of delete, sized or not, frees with free, matching the malloc in operator new.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }

namespace korv {
namespace {

// Every object and fixed-size buffer is built before the count is read, so only the calls between
// the two readings are measured.
TEST(Play, AllocatesNothing) {
    GameUi ui;
    GameState game;
    test::RecordingEffects effects(false);
    LineSolver solver;
    InfoScroller scroller;
    WinAnimation animation;
    StoredTextBuffer text{};
    ClueTextBuffer clue{};
    SpokenBuffer spoken{};
    SpokenBuffer clueSpoken{};
    PlayClock clock;
    PlayTimeBuffer playTime{};
    std::size_t decoded = 0;
    std::size_t said = 0;
    int clockMs = 0;
    HintLesson lesson;
    int lessonPresses = 0;
    // Two solutions: the search guesses and takes its guesses back.
    const PictureClues ambiguous = CluesOf(ParseTextPicture("#.#.\n.#.#"));
    // Line logic stalls on this one until a contradiction step.
    const PictureClues needsContradiction = CluesOf(ParseTextPicture("#..\n.#.\n.#.\n#.."));

    // The parsing and clue building of the two pictures above happen before this reading, so they
    // may allocate freely.
    const long before = allocations;
    for (const std::string_view title : {kPuzzleTitles[0], kPuzzleTitles[1], std::string_view("Random 4711"),
                                           std::string_view("Hard 12"), std::string_view("Expert 1")}) {
        StartPuzzle(game, title);
        // The presses run every 3 pixels from 80 to 329, which covers the off-grid margins on
        // every side. The expression (x + y) % 3 cycles through all three buttons.
        for (int y = 80; y < 330; y += 3)
            for (int x = 80; x < 330; x += 3) Press(game, ui, static_cast<Button>((x + y) % 3), x, y, effects);
        // Strokes along a row and down a column, with a jump and off the board.
        for (const Button button : {Button::Left, Button::Right}) {
            BeginStroke(game, ui, button, {2, 3}, effects);
            DragStroke(game, ui, 19, 4, effects);
            // The drag goes to column −5, off the board.
            DragStroke(game, ui, -5, 3, effects);
            BeginStroke(game, ui, button, {7, 0}, effects);
            DragStroke(game, ui, 7, 25, effects);
            StrokeStep(game, ui, {button, Empty}, {8, 8}, effects);
            EndStroke(ui);
        }
        // Each column is copied into a fixed array that is indexed by row, so the clue-progress
        // and spoken-word calls read a column without any container growth.
        for (int line = 0; line < kBoardSide; ++line) {
            std::array<CellState, kBoardSide> cells{};
            for (int row = 0; row < kBoardSide; ++row)
                cells[static_cast<std::size_t>(row)] = game.board[static_cast<std::size_t>(CellIndex(line, row))];
            const LineRuns& runs = game.clues.columns[static_cast<std::size_t>(line)];
            const LineProgress progress = ReadLineProgress(runs, cells, solver);
            said += ClueWords(runs, nullptr, spoken).size();
            const std::string_view clueWords = ClueWords(runs, &progress, clueSpoken);
            said += LineWords(ClueFamily::Column, line, clueWords, cells, spoken).size();
            // The cell at row equal to the column is used, one diagonal cell per column.
            const CellState cell = cells[static_cast<std::size_t>(line)];
            said += CellAtWords(line, line, cell, spoken).size() + CellWords(cell).size();
        }
        said += ChangedCellsWords(game.correctMarks + game.wrongMarks, spoken).size();
        // More presses than the history holds, so that its ring has wrapped round.
        for (int step = 0; step < 300; ++step)
            if (const std::optional<StepCells> undone = Undo(game, effects)) said += StepWords(*undone, spoken).size();
        // Fewer redos than undos leave part of the history undone before the fresh start.
        for (int step = 0; step < 200; ++step)
            if (const std::optional<StepCells> redone = Redo(game, effects)) said += StepWords(*redone, spoken).size();
        said += ClueHelpWords(game.correctMarks % 2 == 0).size();
        if (const std::optional<StepCells> emptied = StartAfresh(game, effects)) said += StepWords(*emptied, spoken).size();
        Undo(game, effects);
        Redo(game, effects);
        PressCell(game, Button::Right, {4, 4}, effects);
        // The wrong marks of the presses above taken back first, then the steps to the end, contradictions included.
        while (const std::optional<HintShown> shown = lesson.Press(game, effects)) {
            said += shown->sentence.size();
            ++lessonPresses;
        }
        // Each title takes 1000 ms on the clock: 500 ms counted, then a pause and a stop.
        clock.Resume(clockMs);
        clock.Pause(clockMs + 500);
        clock.Stop(clockMs + 900);
        clockMs += 1000;
        said += PlayTimeWords(clock.Elapsed(clockMs), playTime).size();
        ComputeClues(game);
        // Lines and slots are counted from 1 here.
        for (int line = 1; line <= kBoardSide; ++line)
            for (int slot = 1; slot <= kClueSlotsShown; ++slot)
                decoded += ClueText(LabelClue(game, ClueFamily::Column, line, slot), clue).size();
    }
    scroller.ClickDown(true);
    for (int tick = 0; tick < 200; ++tick) {
        scroller.Tick();
        animation.Tick();
        for (const int line : scroller.labelLine)
            decoded += DecodeStoredText(InfoLines[static_cast<std::size_t>(line - 1)], text).size();
    }
    decoded += DecodeStoredText(kStoredCaption, text).size();
    // The harrow-field picture and the ambiguous picture together must give the 3 solutions
    // checked below.
    const int solutions = Solve(GameCluesOf(kHarrowFieldPicture)).solutions + Solve(ambiguous).solutions;
    const SolveMeasures byLines = MeasureSolve(GameCluesOf(kHarrowFieldPicture));
    const SolveMeasures byContradiction = MeasureSolve(needsContradiction);
    // The count is read before any EXPECT runs, so allocations made by the test framework's
    // reporting are not included.
    const long during = allocations - before;

    EXPECT_EQ(during, 0);
    EXPECT_GT(decoded, 0u);
    EXPECT_GT(said, 0u);
    EXPECT_GT(lessonPresses, 0);
    EXPECT_EQ(solutions, 3);
    EXPECT_EQ(byLines.outcome, SolveOutcome::SolvedByLines);
    EXPECT_EQ(byContradiction.outcome, SolveOutcome::SolvedWithContradictions);
    // A matched new and delete must raise the count by exactly one. Otherwise the replacement is
    // not linked, and during == 0 would prove nothing.
    const long probe = allocations;
    ::operator delete(::operator new(16));
    EXPECT_EQ(allocations - probe, 1) << "the counting operator new is not in use";
}

}  // namespace
}  // namespace korv
