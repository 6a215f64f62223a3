// Grid solver: small fixtures with zero, one and two solutions, and every picture of 12 cells.
#include "game/GridSolver.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/TextPicture.h"
#include "tests/game/SolverText.h"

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
        const bool allDecided = result.lineSolved.Undecided() == 0;
        EXPECT_EQ(allDecided, c.lineSolvingDecidesAll) << c.name << "\n" << ToText(result.lineSolved);
    }
}

TEST(GridSolver, FindsNoSolutionForContradictoryClues) {
    using test::CluesFromLines;
    using test::Runs;
    const std::vector<std::pair<std::string, PictureClues>> cases = {
        {"a filled row but empty columns", CluesFromLines({Runs({1}), Runs({})}, {Runs({}), Runs({})})},
        {"a run longer than its row", CluesFromLines({Runs({3})}, {Runs({1}), Runs({1})})},
        {"totals agree, places do not", CluesFromLines({Runs({2}), Runs({})}, {Runs({2}), Runs({})})},
    };
    for (const auto& [name, clues] : cases) EXPECT_EQ(Solve(clues).solutions, 0) << name;
}

Grid PictureFromBits(unsigned bits, int width, int height) {
    Grid picture;
    picture.width = width;
    picture.height = height;
    for (int i = 0; i < width * height; ++i) picture.at(i % width, i / width) = (bits >> i) & 1u ? Full : Dot;
    return picture;
}

// Every picture of 4 x 3 and 3 x 4 cells: the solver's count must match how many pictures share
// the clues. Both shapes, so that rows and columns cannot be swapped unnoticed.
TEST(GridSolver, AgreesWithEnumerationOnEverySmallPicture) {
    for (const auto& [width, height] : {std::pair{4, 3}, std::pair{3, 4}}) {
        std::map<std::pair<std::array<LineRuns, kBoardSide>, std::array<LineRuns, kBoardSide>>, std::pair<int, unsigned>> sharing;
        for (unsigned bits = 0; bits < (1u << (width * height)); ++bits) {
            const PictureClues clues = CluesOf(PictureFromBits(bits, width, height));
            auto& [count, example] = sharing[{clues.rows, clues.columns}];
            if (count++ == 0) example = bits;
        }
        for (const auto& [lines, shared] : sharing) {
            const auto& [count, example] = shared;
            const SolveResult result = Solve(PictureClues{width, height, lines.first, lines.second});
            ASSERT_EQ(result.solutions, std::min(count, 2)) << width << " x " << height << " picture bits " << example;
            if (count == 1) {
                ASSERT_EQ(result.firstSolution, PictureFromBits(example, width, height)) << "picture bits " << example;
            }
        }
    }
}

}  // namespace
}  // namespace korv
