// Line solver: worked cases, and agreement with enumerating every filling of every short line.
#include "game/LineSolver.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/game/SolverText.h"

namespace korv {
namespace {

using test::CellsFromText;
using test::Runs;
using test::RunsOf;
using test::RunsText;
using test::TextFromCells;

struct LineCase {
    LineRuns runs;
    std::string before;
    std::string after;  // empty: no arrangement fits
};

TEST(LineSolver, DecidesWhatEveryArrangementShares) {
    const std::vector<LineCase> cases = {
        {Runs({3}), "?????", "??#??"},
        {Runs({}), "????", "...."},
        {Runs({5}), "?????", "#####"},
        {Runs({1, 1}), "???", "#.#"},
        {Runs({1, 2}), "?????", "???#?"},
        {Runs({4, 4, 4, 4}), "????????????????????", "?###??###??###??###?"},
        {Runs({2}), "?#???", "?#?.."},
        {Runs({1}), "#????", "#...."},
        {Runs({1, 3}), "??.???", "??.###"},
        {Runs({2, 1}), "??#?#", ".##.#"},
        {Runs({3}), "??.??", ""},
        {Runs({2}), "#.#", ""},
        {Runs({6}), "?????", ""},
        {Runs({}), "?#?", ""},
        {Runs({1, 1}), "##?", ""},
    };
    // The same kind of line is solved by a fresh LineSolver per case, so no state carries over
    // from one case to the next.
    for (const LineCase& c : cases) {
        std::vector<CellState> cells = CellsFromText(c.before);
        const bool consistent = LineSolver().Solve(c.runs, cells);
        const std::string label = RunsText(c.runs) + " on " + c.before;
        // A line that fits no arrangement must both return false and leave every cell as it came
        // in, so a caller can drop the attempt without restoring it.
        if (c.after.empty()) {
            EXPECT_FALSE(consistent) << label;
            EXPECT_EQ(TextFromCells(cells), c.before) << label << ": cells must stay as they were";
        } else {
            EXPECT_TRUE(consistent) << label;
            EXPECT_EQ(TextFromCells(cells), c.after) << label;
        }
    }
}

// Bit i of bits sets cell i, with a set bit as Full and a clear bit as Dot. For example, bits
// 0b101 with length 3 gives Full, Dot, Full.
std::vector<CellState> LineFromBits(unsigned bits, int length) {
    std::vector<CellState> line;
    for (int i = 0; i < length; ++i) line.push_back((bits >> i) & 1u ? Full : Dot);
    return line;
}

// The order matches the base-3 decoding below: digit 0 is Empty, digit 1 is Full and digit 2 is
// Dot.
constexpr CellState kStates[] = {Empty, Full, Dot};

// Every line of up to six cells in every state of knowledge, against every run list that fits in
// one cell more: the solver must decide exactly the cells on which all matching fillings agree.
TEST(LineSolver, AgreesWithEnumerationOnAllShortLines) {
    LineSolver solver;
    for (int n = 1; n <= 6; ++n) {
        std::map<LineRuns, std::vector<unsigned>> fillingsByRuns;
        // Every run list of a line one cell longer is entered with no fillings. Run lists that
        // only fit n+1 cells then stay in the map with an empty expectation, so the solver must
        // report that they do not fit n cells.
        for (unsigned bits = 0; bits < (1u << (n + 1)); ++bits) fillingsByRuns[RunsOf(LineFromBits(bits, n + 1))];
        for (unsigned bits = 0; bits < (1u << n); ++bits) fillingsByRuns[RunsOf(LineFromBits(bits, n))].push_back(bits);

        // There are 3^n states of knowledge, for example 729 when n is 6.
        int states = 1;
        for (int i = 0; i < n; ++i) states *= 3;
        for (int state = 0; state < states; ++state) {
            std::vector<CellState> known;
            unsigned mustFill = 0;
            unsigned mustBlank = 0;
            // Each state is read as n base-3 digits, lowest first. The masks collect which cells
            // are known Full and which are known Dot.
            for (int i = 0, rest = state; i < n; ++i, rest /= 3) {
                known.push_back(kStates[rest % 3]);
                if (known.back() == Full) mustFill |= 1u << i;
                if (known.back() == Dot) mustBlank |= 1u << i;
            }
            for (const auto& [runs, fillings] : fillingsByRuns) {
                std::string expected;
                for (const unsigned bits : fillings) {
                    // A filling that contradicts a known cell cannot be an answer, so it is left
                    // out.
                    if ((bits & mustFill) != mustFill || (bits & mustBlank) != 0) continue;
                    const std::string text = TextFromCells(LineFromBits(bits, n));
                    // The first consistent filling seeds the expectation, and any cell where a
                    // later filling differs becomes '?'. If no filling is consistent, the
                    // expectation stays empty, which is the same text as a failed Solve.
                    if (expected.empty()) expected = text;
                    for (std::size_t i = 0; i < text.size(); ++i)
                        if (expected[i] != text[i]) expected[i] = '?';
                }
                std::vector<CellState> cells = known;
                const std::string got = solver.Solve(runs, cells) ? TextFromCells(cells) : "";
                // ASSERT stops at the first disagreement instead of repeating it across thousands
                // of lines.
                ASSERT_EQ(got, expected) << RunsText(runs) << " on " << TextFromCells(known) << " (empty: no fit)";
            }
        }
    }
}

}  // namespace
}  // namespace korv
