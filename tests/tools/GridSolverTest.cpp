// Grid solver: small fixtures with zero, one and two solutions, and every picture of 12 cells.
#include "tools/solver/GridSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/solver/Runs.h"
#include "tools/solver/TextPicture.h"

namespace korv {
namespace {

struct PictureCase {
    std::string name;
    std::string rows;
    int solutions;
    bool lineSolvingDecidesAll;
};

TEST(GridSolver, CountsSolutionsOfSmallPictures) {
    const std::vector<PictureCase> cases = {
        {"plus", ".#.\n###\n.#.", 1, true},
        {"arrow", "..#..\n.###.\n#.#.#\n..#..\n..#..", 1, true},
        {"diagonal", "#.\n.#", 2, false},
        {"two diagonals side by side", "#.#.\n.#.#", 2, false},
        // The column of two could stand at three heights; only the middle one keeps the first
        // column's two cells apart, which no single line shows.
        {"needs search", "#..\n.#.\n.#.\n#..", 1, false},
    };
    for (const PictureCase& c : cases) {
        const Grid picture = ParseTextPicture(c.rows);
        const SolveResult result = Solve(CluesOf(picture));
        EXPECT_EQ(result.solutions, c.solutions) << c.name;
        if (c.solutions == 1) {
            EXPECT_EQ(ToText(result.firstSolution), ToText(picture)) << c.name;
        }
        const bool allDecided = std::count(result.lineSolved.cells.begin(), result.lineSolved.cells.end(), Cell::Unknown) == 0;
        EXPECT_EQ(allDecided, c.lineSolvingDecidesAll) << c.name << "\n" << ToText(result.lineSolved);
    }
}

TEST(GridSolver, FindsNoSolutionForContradictoryClues) {
    const std::vector<std::pair<std::string, Clues>> cases = {
        {"a filled row but empty columns", {{{1}, {}}, {{}, {}}}},
        {"a run longer than its row", {{{3}}, {{1}, {1}}}},
        {"totals agree, places do not", {{{2}, {}}, {{2}, {}}}},
    };
    for (const auto& [name, clues] : cases) EXPECT_EQ(Solve(clues).solutions, 0) << name;
}

Grid PictureFromBits(unsigned bits, int width, int height) {
    Grid picture(width, height);
    for (int i = 0; i < width * height; ++i)
        picture.cells[static_cast<std::size_t>(i)] = (bits >> i) & 1u ? Cell::Filled : Cell::Blank;
    return picture;
}

// Every picture of 4 x 3 and 3 x 4 cells: the solver's count must match how many pictures share
// the clues. Both shapes, so that rows and columns cannot be swapped unnoticed.
TEST(GridSolver, AgreesWithEnumerationOnEverySmallPicture) {
    for (const auto& [width, height] : {std::pair{4, 3}, std::pair{3, 4}}) {
        std::map<std::pair<std::vector<Runs>, std::vector<Runs>>, std::pair<int, unsigned>> sharing;
        for (unsigned bits = 0; bits < (1u << (width * height)); ++bits) {
            const Clues clues = CluesOf(PictureFromBits(bits, width, height));
            auto& [count, example] = sharing[{clues.rows, clues.columns}];
            if (count++ == 0) example = bits;
        }
        for (const auto& [lines, shared] : sharing) {
            const auto& [count, example] = shared;
            const SolveResult result = Solve(Clues{lines.first, lines.second});
            ASSERT_EQ(result.solutions, std::min(count, 2)) << width << " x " << height << " picture bits " << example;
            if (count == 1) {
                ASSERT_EQ(result.firstSolution, PictureFromBits(example, width, height)) << "picture bits " << example;
            }
        }
    }
}

}  // namespace
}  // namespace korv
