// The game's two pictures: each the one solution of the clues the game shows, which fit the board.
#include "game/BuiltInPictures.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "game/Clues.h"
#include "game/GameState.h"
#include "game/GridSolver.h"
#include "game/SolverGrid.h"
#include "game/TextPicture.h"

namespace korv {
namespace {

// Pairs each picture with its title, which only labels failure messages; the cells are held by
// reference.
struct BuiltIn {
    std::string title;
    const BuiltInPicture& cells;
};

TEST(BuiltInPictures, AreTheOnlySolutionOfTheirCluesAndFitTheBoard) {
    for (const BuiltIn& builtIn : {BuiltIn{"Harrow field", kHarrowFieldPicture}, BuiltIn{"Quill parade", kQuillParadePicture}}) {
        // Turns the column-major cells into the solver's grid so that the solution it finds can be
        // compared with it as text.
        const Grid picture = FromColumnMajor(builtIn.cells, kBoardSide, kBoardSide);
        const PictureClues clues = GameCluesOf(builtIn.cells);
        for (std::size_t line = 0; line < kBoardSide; ++line) {
            // No line may need more numbers than the board's labels can show.
            EXPECT_LE(clues.rows[line].count, kClueSlotsShown) << builtIn.title << " row " << line;
            EXPECT_LE(clues.columns[line].count, kClueSlotsShown) << builtIn.title << " column " << line;
        }
        const SolveResult result = Solve(clues);
        // Exactly one solution is required. On failure, the grid that line solving alone reaches
        // is printed to show where it stops.
        EXPECT_EQ(result.solutions, 1) << builtIn.title << ", line solving leaves:\n" << ToText(result.lineSolved);
        EXPECT_EQ(ToText(result.firstSolution), ToText(picture)) << builtIn.title;
    }
}

}  // namespace
}  // namespace korv
