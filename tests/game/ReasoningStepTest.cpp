// Steps and the solve by steps: their order, their honesty on real pictures, contradiction, stalls and the
// built-in pictures' measures.
#include "game/ReasoningStep.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/BuiltInPictures.h"
#include "game/GridSolver.h"
#include "game/PictureGenerator.h"
#include "game/SolveMeasures.h"
#include "game/TextPicture.h"

namespace korv {
namespace {

// The order is kind first: every finished line, the columns' included, comes before the top row's exact fit.
TEST(ReasoningStep, TakesTheSimplestKindFirstThenRowsBeforeColumns) {
    // The picture is 5 cells wide and 2 high: row 0 holds one run of 3 in the middle, while row 1,
    // column 0 and column 4 hold none, so those three lines are finished at once; row 0's run of 3
    // in 5 cells fits exactly only once the columns have blanked its two ends.
    const PictureClues clues = CluesOf(ParseTextPicture(".###.\n....."));
    const std::vector<std::pair<Reasoning, LineId>> expected = {
        {Reasoning::FinishedLine, {ClueFamily::Row, 1}},
        {Reasoning::FinishedLine, {ClueFamily::Column, 0}},
        {Reasoning::FinishedLine, {ClueFamily::Column, 4}},
        {Reasoning::ExactFit, {ClueFamily::Row, 0}},
    };
    // A default grid is sized here to the clues, so the finder works on the picture's 5 by 2 cells
    // alone.
    Grid grid;
    grid.width = clues.width;
    grid.height = clues.height;
    StepFinder finder(clues);
    std::vector<std::pair<Reasoning, LineId>> taken;
    // Each step is applied before the next call, since the finder reads the grid to choose what it
    // can decide; the loop ends when the finder has no step left.
    while (const std::optional<ReasoningStep> step = finder.Next(grid)) {
        taken.emplace_back(step->kind, step->line);
        ApplyStep(grid, *step);
    }
    EXPECT_EQ(taken, expected);
    // ToText closes every row, the last one included, with a newline.
    EXPECT_EQ(ToText(grid), ".###.\n.....\n");
    const SolveMeasures measures = MeasureSolve(clues);
    EXPECT_EQ(measures.rounds, 2) << "the exact fit reads the blanks the first round's columns gave";
    // Finished lines decide 7 cells: the 5 of row 1, then only the top cell of column 0 and of
    // column 4, as their bottom cells are already blank.
    EXPECT_EQ(measures.cells[KindIndex(Reasoning::FinishedLine)], 7);
}

// Reads a row or column in its own order through CellOfLine, so index i here is also bit i of a
// step's masks.
std::vector<CellState> LineOf(const Grid& grid, const PictureClues& clues, LineId line) {
    std::vector<CellState> cells;
    for (int i = 0; i < LineLength(clues, line); ++i) cells.push_back(grid.at(CellOfLine(line, i).column, CellOfLine(line, i).row));
    return cells;
}

// On real pictures, every step's cells are the picture's, the exact solver decides them the same on the
// step's line, and an overlap step names a run of that line's clue.
TEST(ReasoningStep, EveryStepOfARealSolveIsOneTheLineSolverMakes) {
    // Two built-in pictures and 30 generated ones, each a square of kBoardSide.
    std::vector<BuiltInPicture> pictures = {kHarrowFieldPicture, kQuillParadePicture};
    for (int number = 1; number <= 30; ++number) pictures.push_back(GeneratePicture(number));
    LineSolver solver;
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const Grid picture = FromColumnMajor(pictures[p], kBoardSide, kBoardSide);
        const PictureClues clues = GameCluesOf(pictures[p]);
        Grid grid;
        StepFinder finder(clues);
        int steps = 0;
        while (const std::optional<ReasoningStep> step = finder.Next(grid)) {
            ++steps;
            ASSERT_NE(step->kind, Reasoning::Contradiction) << "picture " << p;
            // filled and blanked are bit masks along the step's line, bit i for cell i: a step
            // must decide at least one cell and never call one both filled and blank.
            ASSERT_NE(step->filled | step->blanked, 0u);
            ASSERT_EQ(step->filled & step->blanked, 0u);
            const LineRuns& runs = step->line.family == ClueFamily::Row ? clues.rows[static_cast<std::size_t>(step->line.index)]
                                                                       : clues.columns[static_cast<std::size_t>(step->line.index)];
            // The line is read before the step is applied, so the exact line solver decides from
            // the same knowledge the step had; each cell the step names must come out the same
            // there and in the picture.
            std::vector<CellState> solved = LineOf(grid, clues, step->line);
            ASSERT_TRUE(solver.Solve(runs, solved));
            for (int i = 0; i < kBoardSide; ++i) {
                const Cell cell = CellOfLine(step->line, i);
                // A bit set in filled means Full and one in blanked means Dot; with neither, the
                // step leaves that cell alone.
                const CellState state = step->filled >> i & 1u ? Full : step->blanked >> i & 1u ? Dot : Empty;
                if (state == Empty) continue;
                // A step only decides cells that are still undecided.
                ASSERT_EQ(grid.at(cell.column, cell.row), Empty) << "picture " << p << " step " << steps;
                ASSERT_EQ(solved[static_cast<std::size_t>(i)], state) << "picture " << p << " step " << steps;
                ASSERT_EQ(picture.at(cell.column, cell.row), state) << "picture " << p << " step " << steps;
            }
            const bool namesRun = step->kind == Reasoning::Overlap || step->kind == Reasoning::MarkedOverlap;
            if (namesRun) {
                // An overlap step's run must be an index into this line's clue, and its length
                // must be the clue's length for that run.
                ASSERT_LT(step->run, runs.count);
                ASSERT_EQ(step->runLength, runs.lengths[static_cast<std::size_t>(step->run)]);
            }
            ApplyStep(grid, *step);
        }
        // Steps alone finish every one of these pictures.
        EXPECT_EQ(grid, picture) << "picture " << p;
    }
}

// The column of two could stand at three heights; assuming its top cell filled, line logic leaves the first
// column no arrangement.
TEST(ReasoningStep, BreaksAStallByAContradictionThatTheWholeBoardSolverConfirms) {
    // 3 wide and 4 high; the middle column's run of 2 in 4 cells has no cell common to all its
    // places, so line logic alone stops short of the picture.
    const Grid picture = ParseTextPicture("#..\n.#.\n.#.\n#..");
    const PictureClues clues = CluesOf(picture);
    const Grid stalled = SolveByLines(clues);
    ASSERT_GT(stalled.Undecided(), 0);
    StepFinder finder(clues);
    // Given the stalled grid, the finder has only a contradiction left to offer.
    const std::optional<ReasoningStep> step = finder.Next(stalled);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(step->kind, Reasoning::Contradiction);
    // The step names the assumed cell's row, and its masks hold that cell's single bit.
    EXPECT_EQ(step->line, (LineId{ClueFamily::Row, step->assumed.row}));
    // The whole-board solver gives the truth: the step assumed the opposite, found no arrangement,
    // and so decides the cell to the truth.
    const CellState truth = Solve(clues).firstSolution.at(step->assumed.column, step->assumed.row);
    EXPECT_EQ(stalled.at(step->assumed.column, step->assumed.row), Empty);
    EXPECT_EQ(step->assumedState, truth == Full ? Dot : Full);
    EXPECT_EQ(step->filled | step->blanked, 1u << step->assumed.column);
    EXPECT_EQ(step->filled != 0, truth == Full);

    const SolveMeasures measures = MeasureSolve(clues);
    EXPECT_EQ(measures.outcome, SolveOutcome::SolvedWithContradictions);
    EXPECT_GE(measures.Steps(Reasoning::Contradiction), 1);
    EXPECT_EQ(measures.end, picture);
}

TEST(ReasoningStep, StallsWhereTheCluesHaveTwoSolutions) {
    // The clues fit both this diagonal and its mirror, so no cell can be decided and no assumption
    // runs into a contradiction; all 4 cells stay undecided.
    const SolveMeasures measures = MeasureSolve(CluesOf(ParseTextPicture("#.\n.#")));
    EXPECT_EQ(measures.outcome, SolveOutcome::Stalled);
    EXPECT_EQ(measures.undecided, 4);
    EXPECT_EQ(measures.Steps(Reasoning::Contradiction), 0);
}

// One built-in picture's pinned count of steps per reasoning kind, indexed as KindIndex indexes
// them, and its number of rounds.
struct PinnedMeasures {
    const BuiltInPicture& picture;
    std::array<int, kReasoningKinds> steps;
    int rounds;
};

// Pinned so that a change of the reasoning, which would move the grades, shows here.
TEST(SolveMeasures, OfTheBuiltInPictures) {
    const std::vector<PinnedMeasures> pinned = {
        {kHarrowFieldPicture, {29, 1, 62, 12, 42, 26, 0, 0}, 46},
        {kQuillParadePicture, {37, 1, 72, 3, 7, 0, 0, 0}, 23},
    };
    for (const PinnedMeasures& each : pinned) {
        const SolveMeasures measures = MeasureSolve(GameCluesOf(each.picture));
        // Both pictures are solved by line steps alone, with no contradictions.
        EXPECT_EQ(measures.outcome, SolveOutcome::SolvedByLines);
        EXPECT_EQ(measures.steps, each.steps);
        EXPECT_EQ(measures.rounds, each.rounds);
        EXPECT_EQ(measures.end, FromColumnMajor(each.picture, kBoardSide, kBoardSide));
        int cells = 0;
        // Every cell ends decided and steps only decide undecided cells, so the cells counted per
        // kind add up to the whole board.
        for (const int decided : measures.cells) cells += decided;
        EXPECT_EQ(cells, kCellCount);
    }
}

}  // namespace
}  // namespace korv
