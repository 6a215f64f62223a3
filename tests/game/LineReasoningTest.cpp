// Line reasoning: the kind each line gives first, and every kind against enumerating the arrangements of short lines.
#include "game/LineReasoning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/SolverText.h"

namespace korv {
namespace {

using test::CellsFromText;
using test::Runs;
using test::RunsText;
using test::TextFromCells;

std::string Decided(std::string cells, const LineDecision& decision) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (decision.filled >> i & 1u) cells[i] = '#';
        if (decision.blanked >> i & 1u) cells[i] = '.';
    }
    return cells;
}

struct SimplestCase {
    LineRuns runs;
    std::string before;
    Reasoning kind;
    std::string after;  // the cells with the decision on them
    int run;            // the overlap kinds' run, else -1
};

TEST(LineReasoning, GivesTheSimplestKindAndOnlyWhatItProves) {
    const std::vector<SimplestCase> cases = {
        {Runs({2, 1}), "?##?#?", Reasoning::FinishedLine, ".##.#.", -1},
        {Runs({}), "????", Reasoning::FinishedLine, "....", -1},
        {Runs({3, 1}), "?????", Reasoning::ExactFit, "###.#", -1},
        {Runs({2, 2}), ".?????.", Reasoning::ExactFit, ".##.##.", -1},
        {Runs({1, 1}), "??#", Reasoning::ExactFit, "#.#", -1},
        {Runs({3}), "?????", Reasoning::Overlap, "??#??", 0},
        {Runs({3}), ".????", Reasoning::Overlap, ".?##?", 0},
        // The first run covers nothing for sure; the second does.
        {Runs({1, 3}), "??????", Reasoning::Overlap, "???##?", 1},
        {Runs({2}), "?.????", Reasoning::SimpleSpaces, "..????", -1},
        {Runs({3}), "?#????", Reasoning::MarkedOverlap, "?##???", 0},
        {Runs({2}), "?#???", Reasoning::MarkedSpaces, "?#?..", -1},
        // The filled cell is one of two runs of one: which one, no placement bound says.
        {Runs({1, 1}), "??#??", Reasoning::FullLine, "?.#.?", -1},
    };
    LineSolver solver;
    for (const SimplestCase& c : cases) {
        const std::string label = RunsText(c.runs) + " on " + c.before;
        const LineReading reading = ReadLine(c.runs, CellsFromText(c.before), solver);
        ASSERT_TRUE(reading.fits) << label;
        std::optional<LineDecision> first;
        Reasoning kind = Reasoning::Contradiction;
        for (const Reasoning each : kReasoningOrder)
            if (!first && (first = Decision(reading, each, c.runs))) kind = each;
        ASSERT_TRUE(first.has_value()) << label;
        EXPECT_EQ(ReasoningName(kind), ReasoningName(c.kind)) << label;
        EXPECT_EQ(Decided(c.before, *first), c.after) << label;
        EXPECT_EQ(first->run, c.run) << label;
    }
}

TEST(LineReasoning, DecidesNothingOnALineNoArrangementFits) {
    LineSolver solver;
    const LineRuns runs = Runs({3});
    const LineReading reading = ReadLine(runs, CellsFromText("#.#??"), solver);
    EXPECT_FALSE(reading.fits);
    for (const Reasoning kind : kReasoningOrder) EXPECT_FALSE(Decision(reading, kind, runs)) << ReasoningName(kind);
}

// An arrangement: where each run starts.
using Starts = std::vector<int>;

void Arrange(const LineRuns& runs, int n, int j, int from, Starts& starts, std::vector<Starts>& all) {
    if (j == runs.count) {
        all.push_back(starts);
        return;
    }
    for (int start = from; start + runs.lengths[static_cast<std::size_t>(j)] <= n; ++start) {
        starts.push_back(start);
        Arrange(runs, n, j + 1, start + runs.lengths[static_cast<std::size_t>(j)] + 1, starts, all);
        starts.pop_back();
    }
}

// The filling of an arrangement, and its run j's cells.
unsigned RunCells(const LineRuns& runs, const Starts& starts, int j) {
    return ((1u << runs.lengths[static_cast<std::size_t>(j)]) - 1) << starts[static_cast<std::size_t>(j)];
}
unsigned Filling(const LineRuns& runs, const Starts& starts) {
    unsigned filled = 0;
    for (int j = 0; j < runs.count; ++j) filled |= RunCells(runs, starts, j);
    return filled;
}

// Every line of up to seven cells in every state of knowledge, against every run list that fits: each kind
// decides only cells the exact solver decides the same way; overlap gives exactly the cells each run covers
// in every arrangement between the blanks, the marked overlap those it covers in every arrangement that fits
// all the marks; the spaces kinds only cells blank in all such arrangements; exact fit only where one
// arrangement is left between the blanks.
TEST(LineReasoning, EveryKindAgreesWithEnumeratingArrangements) {
    LineSolver solver;
    for (int n = 1; n <= 7; ++n) {
        std::vector<LineRuns> runLists;
        for (unsigned bits = 0; bits < (1u << n); ++bits) {
            std::vector<CellState> line;
            for (int i = 0; i < n; ++i) line.push_back(bits >> i & 1u ? Full : Dot);
            const LineRuns runs = test::RunsOf(line);
            if (std::find(runLists.begin(), runLists.end(), runs) == runLists.end()) runLists.push_back(runs);
        }
        int states = 1;
        for (int i = 0; i < n; ++i) states *= 3;
        for (const LineRuns& runs : runLists) {
            std::vector<Starts> all;
            Starts starts;
            Arrange(runs, n, 0, 0, starts, all);
            for (int state = 0; state < states; ++state) {
                std::vector<CellState> cells;
                unsigned full = 0;
                unsigned dots = 0;
                for (int i = 0, rest = state; i < n; ++i, rest /= 3) {
                    cells.push_back(rest % 3 == 1 ? Full : rest % 3 == 2 ? Dot : Empty);
                    full |= (rest % 3 == 1 ? 1u : 0u) << i;
                    dots |= (rest % 3 == 2 ? 1u : 0u) << i;
                }
                const unsigned open = ((1u << n) - 1) & ~full & ~dots;
                std::vector<unsigned> coverBetweenBlanks(static_cast<std::size_t>(runs.count), ~0u);
                std::vector<unsigned> coverWithMarks(static_cast<std::size_t>(runs.count), ~0u);
                unsigned blankBetweenBlanks = ~0u;
                unsigned blankWithMarks = ~0u;
                int betweenBlanks = 0;
                int fitting = 0;
                for (const Starts& each : all) {
                    const unsigned filled = Filling(runs, each);
                    if (filled & dots) continue;
                    ++betweenBlanks;
                    blankBetweenBlanks &= ~filled;
                    const bool fitsMarks = (filled & full) == full;
                    if (fitsMarks) {
                        blankWithMarks &= ~filled;
                        ++fitting;
                    }
                    for (int j = 0; j < runs.count; ++j) {
                        coverBetweenBlanks[static_cast<std::size_t>(j)] &= RunCells(runs, each, j);
                        if (fitsMarks) coverWithMarks[static_cast<std::size_t>(j)] &= RunCells(runs, each, j);
                    }
                }
                const LineReading reading = ReadLine(runs, cells, solver);
                const std::string label = RunsText(runs) + " on " + TextFromCells(cells);
                ASSERT_EQ(reading.fits, fitting > 0) << label;
                LineReading deferred = ReadLine(runs, cells, solver, FullLineReading::LeftOut);
                ASSERT_EQ(deferred.fullFilled | deferred.fullBlanked, 0u) << label;
                ReadFullLine(runs, cells, solver, deferred);
                ASSERT_EQ(deferred.fullFilled, reading.fullFilled) << label;
                ASSERT_EQ(deferred.fullBlanked, reading.fullBlanked) << label;
                if (!reading.fits) continue;
                for (const Reasoning kind : kReasoningOrder)
                    if (const auto decision = Decision(reading, kind, runs)) {
                        ASSERT_EQ(decision->filled & ~reading.fullFilled, 0u) << label << " " << ReasoningName(kind);
                        ASSERT_EQ(decision->blanked & ~reading.fullBlanked, 0u) << label << " " << ReasoningName(kind);
                    }
                for (int j = 0; j < runs.count; ++j) {
                    const auto at = static_cast<std::size_t>(j);
                    ASSERT_EQ(reading.overlap[at], coverBetweenBlanks[at] & open) << label << " run " << j;
                    ASSERT_EQ(reading.markedOverlap[at], full != 0 ? coverWithMarks[at] & open : 0u) << label << " run " << j;
                }
                ASSERT_EQ(reading.spaces & ~blankBetweenBlanks, 0u) << label;
                ASSERT_EQ(reading.markedSpaces & ~blankWithMarks, 0u) << label;
                if (reading.exactFilled | reading.exactBlanked) {
                    ASSERT_EQ(betweenBlanks, 1) << label;
                }
            }
        }
    }
}

}  // namespace
}  // namespace korv
