// The hint's honesty over random play on pictures of every grade: its cells follow from clues and marks, its words hold.
#include "game/HintLesson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "game/BuiltInPictures.h"
#include "game/Clues.h"
#include "game/GradedPictures.h"
#include "game/GridSolver.h"
#include "game/LineSolver.h"
#include "game/RandomPlay.h"
#include "game/TextPicture.h"
#include "tests/game/RecordingEffects.h"

namespace korv {
namespace {

// Graded pictures 1 to 6 of each grade are checked; the three experts below are added on top.
constexpr int kNumbersOfEachGrade = 6;
// Expert pictures whose solve by steps takes full line logic, which few pictures need.
constexpr int kFullLineExperts[] = {20, 26, 28};
// Passed to PlayAtRandom for each picture as the number of positions to play, so the test's
// running time grows with it.
constexpr int kPositionsOfEachPicture = 400;
// Each picture plays from kSeed plus its index in the list, so every picture gets its own random
// play that repeats from run to run.
constexpr std::uint64_t kSeed = 20261218;

// Turns an int position into std::size_t for indexing the arrays and vectors below.
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Chooses the row clue or the column clue by the line's family, at the line's index.
const LineRuns& RunsOf(const PictureClues& clues, LineId line) {
    return line.family == ClueFamily::Row ? clues.rows[Index(line.index)] : clues.columns[Index(line.index)];
}

// Position i of the returned vector is the i-th cell along the line, as CellOfLine orders them;
// SetLine writes back in the same order.
std::vector<CellState> LineOf(const Grid& grid, LineId line) {
    std::vector<CellState> cells;
    for (int i = 0; i < kBoardSide; ++i) cells.push_back(grid.at(CellOfLine(line, i).column, CellOfLine(line, i).row));
    return cells;
}

// cells must hold at least kBoardSide entries; each one overwrites the grid cell at the same
// position along the line.
void SetLine(Grid& grid, LineId line, const std::vector<CellState>& cells) {
    for (int i = 0; i < kBoardSide; ++i) grid.at(CellOfLine(line, i).column, CellOfLine(line, i).row) = cells[Index(i)];
}

// Cells first .. first + count - 1.
LineCells Stretch(int first, int count) { return count <= 0 ? 0 : ((LineCells{1} << count) - 1) << first; }

// Bit i is set where cells[i] equals state; for example {Dot, Full, Dot} with Dot gives 0b101.
LineCells CellsIn(const std::vector<CellState>& cells, CellState state) {
    LineCells found = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == state) found |= LineCells{1} << i;
    return found;
}

// Line solving over the whole grid to its fixpoint, from the assumption, skipping lines that fit nothing: the
// cells only ever gain decisions, so a line that a bounded propagation found unfit is unfit at the end too.
bool FailsUnderAssumption(const PictureClues& clues, Grid grid, const ReasoningStep& step, LineSolver& solver) {
    // grid is a copy, so the assumed cell never reaches the caller's marks.
    grid.at(step.assumed.column, step.assumed.row) = step.assumedState;
    // Repeats whole passes over every row and column until a pass changes no cell.
    for (bool changed = true; changed;) {
        changed = false;
        for (const ClueFamily family : {ClueFamily::Row, ClueFamily::Column})
            for (int index = 0; index < kBoardSide; ++index) {
                const LineId line{family, index};
                std::vector<CellState> cells = LineOf(grid, line);
                const std::vector<CellState> before = cells;
                // A line that fits nothing is skipped instead of failing here; only the failed
                // line is judged, once propagation ends.
                if (!solver.Solve(RunsOf(clues, line), cells) || cells == before) continue;
                SetLine(grid, line, cells);
                changed = true;
            }
    }
    // At the fixpoint, the step's failed line must have no fitting placement; the result is true
    // exactly when the solver rejects it.
    std::vector<CellState> failed = LineOf(grid, step.failedLine);
    return !solver.Solve(RunsOf(clues, step.failedLine), failed);
}

// What the sentence of a line step claims, checked on its line from the runs' placements.
void CheckLineClaim(const ReasoningStep& step, const LineRuns& runs, const std::vector<CellState>& cells,
                    LineSolver& solver, const std::string& where) {
    // Every cell the step decides, either way.
    const LineCells named = step.filled | step.blanked;
    RunStarts leftmost{};
    RunStarts rightmost{};
    // blanksOnly keeps the dots but forgets filled marks, so the unmarked kinds are checked as if
    // only blanks were known.
    std::vector<CellState> blanksOnly = cells;
    std::replace(blanksOnly.begin(), blanksOnly.end(), Full, Empty);
    const bool marked = step.kind == Reasoning::MarkedOverlap || step.kind == Reasoning::MarkedSpaces;
    switch (step.kind) {
        case Reasoning::FinishedLine:
            // The filled cells must already spell out exactly the clue's runs, which leaves the
            // step only cells to blank.
            EXPECT_EQ(RunsAlong(kBoardSide, [&](int i) { return cells[Index(i)] == Full; }), runs) << where;
            EXPECT_EQ(step.filled, 0u) << where;
            break;
        case Reasoning::ExactFit: {
            // Cells of the line that are not dotted; Stretch(0, kBoardSide) keeps only bits inside
            // the line.
            const LineCells notBlank = Stretch(0, kBoardSide) & ~CellsIn(cells, Dot);
            const int first = std::countr_zero(notBlank);
            // Span from the lowest to the highest non-blank cell. For 0b01110: first 1, bit_width
            // 4, length 3; popcount 3 equals it, so the stretch has no gap.
            const int length = std::bit_width(notBlank) - first;
            EXPECT_EQ(std::popcount(notBlank), length) << where << ": a blank inside the stretch";
            // The stretch must be exactly as long as the runs plus one blank between each pair:
            // runs {2, 3} need 2 + 3 + 1 = 6 cells.
            EXPECT_EQ(length, std::accumulate(runs.lengths.begin(), runs.lengths.begin() + runs.count, 0) + runs.count - 1)
                << where;
            EXPECT_EQ(named & ~notBlank, 0u) << where;
            break;
        }
        case Reasoning::Overlap:
        case Reasoning::MarkedOverlap: {
            // Placements fills the leftmost and rightmost start of every run; the checks below
            // need them, so a failure ends this position.
            ASSERT_TRUE(solver.Placements(runs, marked ? cells : blanksOnly, leftmost, rightmost)) << where;
            ASSERT_GE(step.run, 0) << where;
            ASSERT_LT(step.run, runs.count) << where;
            const int length = runs.lengths[Index(step.run)];
            EXPECT_EQ(step.runLength, length) << where;
            // A cell is sure to be covered only if both extreme placements cover it. A run of 4
            // starting at 2 or at 4 covers cells 2 to 5 and 4 to 7, so only cells 4 and 5.
            const LineCells inLeftmost = Stretch(leftmost[Index(step.run)], length);
            const LineCells inRightmost = Stretch(rightmost[Index(step.run)], length);
            EXPECT_EQ(step.filled & ~(inLeftmost & inRightmost), 0u) << where << ": a cell the run does not always cover";
            EXPECT_EQ(step.blanked, 0u) << where;
            break;
        }
        case Reasoning::SimpleSpaces:
        case Reasoning::MarkedSpaces: {
            ASSERT_TRUE(solver.Placements(runs, marked ? cells : blanksOnly, leftmost, rightmost)) << where;
            // Each run's reach runs from its leftmost start to its rightmost end. Leftmost 2,
            // rightmost 5 and length 3 give Stretch(2, 6), cells 2 to 7.
            LineCells reach = 0;
            for (int j = 0; j < runs.count; ++j)
                reach |= Stretch(leftmost[Index(j)], rightmost[Index(j)] + runs.lengths[Index(j)] - leftmost[Index(j)]);
            EXPECT_EQ(named & reach, 0u) << where << ": a run reaches a space";
            EXPECT_EQ(step.filled, 0u) << where;
            break;
        }
        // These kinds have no claim checked here: a contradiction is checked by
        // FailsUnderAssumption, and a full line only by the line-solver check in CheckPosition.
        case Reasoning::FullLine:
        case Reasoning::Contradiction:
            break;
    }
}

// Totals over every picture and position; kinds is indexed by KindIndex and feeds the printed
// summary and the final check.
struct Tally {
    int positions = 0;
    int stalled = 0;
    std::array<int, kReasoningKinds> kinds{};
    // The longest single press seen, in milliseconds.
    double slowestMs = 0;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The lesson's first two presses on the position, checked; false where it gives no step (a stall).
bool CheckPosition(GameState& game, HintLesson& lesson, const Grid& picture, bool unique, Tally& tally,
                   const std::string& where) {
    // Effects are recorded but not inspected here; the presses only show and change no marks.
    test::RecordingEffects effects(false);
    LineSolver solver;
    auto start = std::chrono::steady_clock::now();
    // The two presses are timed separately, so slowestMs is per press, not per pair.
    const std::optional<HintShown> line = lesson.Press(game, effects);
    tally.slowestMs = std::max(tally.slowestMs, MillisecondsSince(start));
    start = std::chrono::steady_clock::now();
    const std::optional<HintShown> cells = lesson.Press(game, effects);
    tally.slowestMs = std::max(tally.slowestMs, MillisecondsSince(start));
    ++tally.positions;
    // No step at all counts as a stall; returning false makes the play callback stop checking this
    // picture.
    if (!line) {
        ++tally.stalled;
        return false;
    }
    EXPECT_EQ(line->stage, HintStage::Line) << where;
    EXPECT_TRUE(cells && cells->stage == HintStage::Cells) << where;
    // A wrong stage was already reported above; the rest of the checks need both stages right.
    if (!cells || line->stage != HintStage::Line || cells->stage != HintStage::Cells) return false;
    const ReasoningStep& step = cells->step;
    ++tally.kinds[Index(KindIndex(step.kind))];
    EXPECT_EQ(cells->line, line->line) << where;
    // The step must name at least one cell, and no cell both filled and blanked.
    EXPECT_NE(cells->filled | cells->blanked, 0u) << where;
    EXPECT_EQ(cells->filled & cells->blanked, 0u) << where;

    // The player's marks copied into a Grid, so they can be read line by line and propagated.
    Grid marks;
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row) marks.at(column, row) = MarkAt(game, {column, row});
    const std::vector<CellState> lineCells = LineOf(marks, cells->line);
    const std::string said = where + " (" + std::string(cells->sentence) + ")";
    for (int i = 0; i < kBoardSide; ++i) {
        // Full where the filled bit is set, Dot where the blanked bit is set, and Empty for a cell
        // the step does not name.
        const CellState named = cells->filled >> i & 1u ? Full : cells->blanked >> i & 1u ? Dot : Empty;
        if (named == Empty) continue;
        const Cell cell = CellOfLine(cells->line, i);
        EXPECT_EQ(marks.at(cell.column, cell.row), Empty) << said << ": names a marked cell";
        // Named cells must be unmarked and match the picture, so the hint never reveals a cell
        // wrongly.
        EXPECT_EQ(picture.at(cell.column, cell.row), named) << said << ": names a cell against the picture";
    }
    // A contradiction step is not decided by its line alone, so it is checked by assuming and
    // propagating instead.
    if (step.kind == Reasoning::Contradiction) {
        // One solution: a cell of the picture is the same in every solution that agrees with the marks.
        EXPECT_TRUE(unique) << said;
        EXPECT_TRUE(FailsUnderAssumption(game.clues, marks, step, solver)) << said;
        EXPECT_EQ(cells->sentence.substr(0, 3), "If ") << said;
        return true;
    }
    const LineRuns& runs = RunsOf(game.clues, cells->line);
    std::vector<CellState> solved = lineCells;
    // Line solving the marked line on its own must succeed and must decide every named cell the
    // same way the step does.
    EXPECT_TRUE(solver.Solve(runs, solved)) << said;
    for (int i = 0; i < kBoardSide; ++i) {
        const CellState named = cells->filled >> i & 1u ? Full : cells->blanked >> i & 1u ? Dot : Empty;
        if (named == Empty) continue;
        // The message numbers cells from 1, as the hint sentences do.
        EXPECT_EQ(solved[Index(i)], named) << said << ": the line solver does not decide cell " << i + 1;
    }
    CheckLineClaim(step, runs, lineCells, solver, said);
    return true;
}

TEST(HintHonesty, NamesOnlyCellsTheCluesAndMarksDecideAndSaysWhyTruly) {
    std::vector<std::pair<std::string, BuiltInPicture>> pictures = {{"Harrow field", kHarrowFieldPicture},
                                                                    {"Quill parade", kQuillParadePicture}};
    // Indexed by the grade's integer value, so its order must follow the Grade enumeration.
    const char* const gradeNames[] = {"Easy", "Medium", "Hard", "Expert"};
    for (const Grade grade : kGrades)
        for (int number = 1; number <= kNumbersOfEachGrade; ++number) {
            const std::optional<BuiltInPicture> picture = GradedPicture(grade, number);
            ASSERT_TRUE(picture);
            pictures.emplace_back(std::string(gradeNames[static_cast<int>(grade)]) + " " + std::to_string(number), *picture);
        }
    for (const int number : kFullLineExperts)
        pictures.emplace_back("Expert " + std::to_string(number), *GradedPicture(Grade::Expert, number));
    Tally tally;
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const auto& [name, picture] = pictures[p];
        // A fresh state only to compute the clues of this picture.
        GameState fresh;
        fresh.solution = picture;
        ComputeClues(fresh);
        // Contradiction steps are only accepted when the clues allow a single picture.
        const bool unique = Solve(fresh.clues).solutions == 1;
        // The picture as a Grid, which CheckPosition uses to compare named cells.
        const Grid solution = FromColumnMajor(picture, kBoardSide, kBoardSide);
        test::RecordingEffects effects(false);
        int move = 0;
        // The first two presses checked, the third marks the step; after a failure, random marks alone.
        PlayAtRandom(picture, kSeed + p, kPositionsOfEachPicture, effects, [&](GameState& game, HintLesson& lesson) {
            const std::string where = name + ", move " + std::to_string(move++);
            // After the first failure, every later position returns false at once, so one fault is
            // not repeated across hundreds of positions.
            if (HasFailure() || !CheckPosition(game, lesson, solution, unique, tally, where)) return false;
            // The third press must mark the step the first two showed.
            const std::optional<HintShown> marked = lesson.Press(game, effects);
            EXPECT_TRUE(marked && marked->stage == HintStage::Marked) << where;
            return true;
        });
    }
    // Printed for reading only; nothing is asserted on the timings.
    std::printf("%d positions, %d stalled; slowest press %.3f ms (this build); by kind:", tally.positions, tally.stalled,
                tally.slowestMs);
    for (const Reasoning kind : kReasoningOrder) std::printf(" %s %d,", std::string(ReasoningName(kind)).c_str(),
                                                              tally.kinds[Index(KindIndex(kind))]);
    std::printf("\n");
    // Every kind was reached, so that each claim above was checked.
    for (const Reasoning kind : kReasoningOrder) EXPECT_GT(tally.kinds[Index(KindIndex(kind))], 0) << ReasoningName(kind);
}

}  // namespace
}  // namespace korv
