// Crossing off clue numbers from the player's marks, and spotting marks no arrangement of the clue fits.
#include "game/ClueProgress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/game/SolverText.h"

namespace korv {
namespace {

using test::CellsFromText;
using test::Runs;
using test::RunsText;
using test::TextFromCells;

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
        // A run that can only be one number, filled whole, is that number's wherever an Empty cell touches it.
        {"##????", Runs({2, 1}), "x-", false},
        {"#.##??????", Runs({1, 2, 3}), "xx-", false},
        {"?????##.#", Runs({3, 2, 1}), "-xx", false},
        {"???##", Runs({1, 2}), "-x", false},
        
        // A run not yet filled whole, or one that could still be another number, is not crossed off.
        {"?##???", Runs({3, 1}), "--", false},
        {"??#???", Runs({1, 1}), "--", false},
        {"?????#??????", Runs({1, 1}), "--", false},
        {"?.###.??????????????", Runs({3, 1, 2, 1, 1}), "x----", false},
        {"#.#?????", Runs({1, 2}), "x-", false},
        // Dots close a run; leading dots only move the reading on.
        {"##.???", Runs({2, 1}), "x-", false},
        {".##???", Runs({2, 1}), "x-", false},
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
        // On a line that no arrangement fits, no number is crossed off, however closed its runs.
        {"#.###.?????", Runs({1, 2, 3}), "---", true},
        {"##.#.??????", Runs({1, 1, 3}), "---", true},
        {"##.?.#", Runs({1, 1}), "--", true},
        {"#.#.??", Runs({1}), "-", true},
        {"##.##.##.##.##", Runs({2, 2, 2, 2}), "----", true},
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
        {"#.#.#.#.#.#.#.#.#.##", Runs({1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), "----------", true},
        // A clue that ends in 1, only the line's last cell filled: that 1 is placed.
        {"???????????????????#", Runs({2, 1}), "-x", false},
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
    EXPECT_EQ(CrossedText(progress, kMostRuns), "----------");
    EXPECT_TRUE(progress.contradicted);
}

// Every arrangement of the runs that fits the marks, as the start of each run, found by trying them all.
std::vector<std::vector<int>> AllArrangements(const LineRuns& runs, const std::vector<CellState>& cells) {
    const int n = static_cast<int>(cells.size());
    std::vector<std::vector<int>> found;
    std::vector<int> starts;
    const auto blank = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (cells[std::size_t(i)] == Full) return false;
        return true;
    };
    std::function<void(int, int)> place = [&](int run, int from) {
        if (run == runs.count) {
            if (blank(from, n)) found.push_back(starts);
            return;
        }
        const int length = runs.lengths[std::size_t(run)];
        for (int start = from; start + length <= n; ++start) {
            if (!blank(from, start)) break;
            bool fits = start + length == n || cells[std::size_t(start + length)] != Full;
            for (int i = start; i < start + length && fits; ++i) fits = cells[std::size_t(i)] != Dot;
            if (!fits) continue;
            starts.push_back(start);
            place(run + 1, start + length + 1);
            starts.pop_back();
        }
    };
    place(0, 0);
    return found;
}

// Random lines of every length with marks taken from a picture line, and now and then a wrong one: a number
// is crossed off exactly when all arrangements agree on its run's place and its cells are all filled, and the
// solver's leftmost and rightmost places are the least and the greatest start of each run.
TEST(ClueProgress, AgreesWithEveryArrangementOverRandomLines) {
    std::mt19937 random(20261217);
    LineSolver solver;
    int crossed = 0, contradicted = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const int n = 1 + static_cast<int>(random() % kBoardSide);
        std::vector<bool> picture(static_cast<std::size_t>(n));
        const int density = 20 + static_cast<int>(random() % 60);
        for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<int>(random() % 100) < density;
        const LineRuns runs = RunsAlong(n, [&](int i) { return bool(picture[std::size_t(i)]); });
        std::vector<CellState> cells(static_cast<std::size_t>(n), Empty);
        const int shown = static_cast<int>(random() % 101);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (static_cast<int>(random() % 100) >= shown) continue;
            const bool wrong = random() % 25 == 0;
            cells[i] = picture[i] != wrong ? Full : Dot;
        }
        const std::vector<std::vector<int>> all = AllArrangements(runs, cells);
        const LineProgress progress = ReadLineProgress(runs, cells, solver);
        const std::string label = RunsText(runs) + " on " + TextFromCells(cells);
        ASSERT_EQ(progress.contradicted, all.empty()) << label;
        RunStarts leftmost{}, rightmost{};
        ASSERT_EQ(solver.Placements(runs, cells, leftmost, rightmost), !all.empty()) << label;
        contradicted += all.empty();
        for (int j = 0; j < runs.count; ++j) {
            const std::size_t at = std::size_t(j);
            bool placed = !all.empty();
            int least = n, greatest = -1;
            for (const std::vector<int>& starts : all) {
                placed = placed && starts[at] == all.front()[at];
                least = std::min(least, starts[at]);
                greatest = std::max(greatest, starts[at]);
            }
            if (!all.empty()) {
                ASSERT_EQ(leftmost[at], least) << label << ", run " << j;
                ASSERT_EQ(rightmost[at], greatest) << label << ", run " << j;
            }
            const int length = runs.lengths[at];
            const bool filled = placed && std::all_of(cells.begin() + all.front()[at],
                                                      cells.begin() + all.front()[at] + length,
                                                      [](CellState c) { return c == Full; });
            ASSERT_EQ(progress.crossedOff[at], filled) << label << ", run " << j;
            crossed += filled;
        }
    }
    // The random lines reach both kinds of outcome often.
    EXPECT_GT(crossed, 1000);
    EXPECT_GT(contradicted, 1000);
}

}  // namespace
}  // namespace korv
