// Crossing off clue numbers from the player's marks, and spotting marks no arrangement of the clue fits.
#include "game/ClueProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/SolverText.h"

namespace korv {
namespace {

using test::CellsFromText;
using test::Runs;
using test::RunsText;

struct ProgressCase {
    std::string line;  // '#' Full, '.' Dot, '?' Empty
    LineRuns runs;
    std::string crossed;  // one letter a number: 'x' crossed off, '-' not
    bool contradicted;
};

std::string CrossedText(const LineProgress& progress, int count) {
    std::string text;
    for (int j = 0; j < count; ++j) text += progress.crossedOff[static_cast<std::size_t>(j)] ? 'x' : '-';
    return text;
}

TEST(ClueProgress, CrossesOffOnlyWhatTheMarksProve) {
    const std::vector<ProgressCase> cases = {
        // Closed runs read from the start, from the end, and from both.
        {"#.##.?????", Runs({1, 2, 3}), "xx-", false},
        {"????.##.#", Runs({3, 2, 1}), "-xx", false},
        {"#.??????.#", Runs({1, 3, 1}), "x-x", false},
        // A run touching the first Empty cell may still grow.
        {"##????", Runs({2, 1}), "--", false},
        {"#.##??????", Runs({1, 2, 3}), "x--", false},
        {"?????##.#", Runs({3, 2, 1}), "--x", false},
        {"???##", Runs({1, 2}), "--", false},
        {"#.#?????", Runs({1, 2}), "x-", false},
        // Dots close a run; leading dots only move the reading on.
        {"##.???", Runs({2, 1}), "x-", false},
        {".##???", Runs({2, 1}), "--", false},
        {"..#.??", Runs({1, 1}), "x-", false},
        // Every cell decided.
        {"#.##.###", Runs({1, 2, 3}), "xxx", false},
        {"##.#", Runs({1, 2}), "--", true},
        // The filled cells already are the clue, Empty cells left.
        {"?#?##??", Runs({1, 2}), "xx", false},
        {"?##??##?", Runs({2, 2}), "xx", false},
        // Equal numbers: only the one proven from its end.
        {"##.?????", Runs({2, 2}), "x-", false},
        {"?????.##", Runs({2, 2}), "-x", false},
        // A closed run of the wrong length ends the matching from that end, even if a later run would fit.
        {"#.###.?????", Runs({1, 2, 3}), "x--", true},
        {"##.#.??????", Runs({1, 1, 3}), "---", true},
        {"##.?.#", Runs({1, 1}), "-x", true},
        // More closed runs than numbers.
        {"#.#.??", Runs({1}), "x", true},
        // Too many filled, a run longer than any number.
        {"###?", Runs({2}), "-", true},
        {"?###??", Runs({2, 1}), "--", true},
        // Nothing to cross.
        {"????", Runs({}), "", false},
        {"....", Runs({}), "", false},
        {"??#?", Runs({}), "", true},
        // Full board lines.
        {"#####.??????????.###", Runs({5, 4, 3}), "x-x", false},
        {"#.#.#.#.#.#.#.#.#.#.", Runs({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), "xxxxxxxxxx", false},
        {"#.#.#.#.#.#.#.#.#.?#", Runs({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), "xxxxxxxxxx", false},
        {"#.#.#.#.#.#.#.#.#.##", Runs({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), "xxxxxxxxx-", true},
    };
    // One solver for every line, as the board uses it.
    LineSolver solver;
    for (const ProgressCase& c : cases) {
        const std::vector<CellState> cells = CellsFromText(c.line);
        const LineProgress progress = ReadLineProgress(c.runs, cells, solver);
        const std::string label = RunsText(c.runs) + " on " + c.line;
        EXPECT_EQ(CrossedText(progress, c.runs.count), c.crossed) << label;
        EXPECT_EQ(progress.contradicted, c.contradicted) << label;
        EXPECT_TRUE(std::none_of(progress.crossedOff.begin() + c.runs.count, progress.crossedOff.end(),
                                 [](bool crossed) { return crossed; }))
            << label << ": a number past the clue's count was crossed off";
    }
}

// The board stores any positive value as a fill and any negative one as a dot.
TEST(ClueProgress, ReadsAnyPositiveAsFullAndAnyNegativeAsDot) {
    struct OddCase {
        std::vector<int> values;
        std::string line;  // the same marks in their usual values
        LineRuns runs;
        bool contradicted;
    };
    const std::vector<OddCase> cases = {
        {{3, 7, -4, 0, -2, 9}, "##.?.#", Runs({2, 1, 1}), false},
        {{2, 2, 0, 0, 3}, "##??#", Runs({2, 1}), false},
        {{5, 5}, "##", Runs({1}), true},
        {{1, -3, 1}, "#.#", Runs({3}), true},
    };
    LineSolver solver;
    for (const OddCase& c : cases) {
        std::vector<CellState> cells;
        for (const int value : c.values) cells.push_back(static_cast<CellState>(value));
        const LineProgress progress = ReadLineProgress(c.runs, cells, solver);
        EXPECT_EQ(progress, ReadLineProgress(c.runs, CellsFromText(c.line), solver)) << c.line;
        EXPECT_EQ(progress.contradicted, c.contradicted) << c.line;
    }
}

// Lengths left past the count by whoever filled the runs are not numbers of the clue.
TEST(ClueProgress, IgnoresLengthsPastTheCount) {
    LineSolver solver;
    LineRuns runs = Runs({1});
    runs.lengths[1] = 1;
    const LineProgress progress = ReadLineProgress(runs, CellsFromText("#.#.#"), solver);
    EXPECT_EQ(CrossedText(progress, kMostRuns), "x---------");
    EXPECT_TRUE(progress.contradicted);
}

}  // namespace
}  // namespace korv
