// Generated pictures: every number of the first thousand is fit to play and looks like shapes; pinned
// numbers keep their pictures, so that a change of the generator cannot pass unnoticed.
#include "game/PictureGenerator.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>

#include "game/Clues.h"
#include "game/GridSolver.h"
#include "game/SolverGrid.h"
#include "game/TextPicture.h"
#include "tests/game/PictureDigest.h"

namespace korv {
namespace {

// Cells none of whose four neighbours on the board has the same state: the specks of noise.
int Specks(const Grid& picture) {
    int specks = 0;
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row) {
            const CellState state = picture.at(column, row);
            bool alike = false;
            for (const auto& [dc, dr] : {std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, -1}, std::pair{0, 1}}) {
                const int c = column + dc;
                const int r = row + dr;
                if (c >= 0 && c < kBoardSide && r >= 0 && r < kBoardSide && picture.at(c, r) == state) alike = true;
            }
            specks += alike ? 0 : 1;
        }
    return specks;
}

TEST(PictureGenerator, TheFirstThousandAreFitToPlayAndLookLikeShapes) {
    constexpr int kNumbers = 1000;
    std::set<std::uint64_t> digests;
    long specks = 0;
    long emptyLines = 0;
    for (int number = kFirstPictureNumber; number < kFirstPictureNumber + kNumbers; ++number) {
        const BuiltInPicture cells = GeneratePicture(number);
        const Grid picture = FromColumnMajor(cells, kBoardSide, kBoardSide);
        // The clues as the game works them out and shows them.
        const PictureClues clues = GameCluesOf(cells);
        for (std::size_t line = 0; line < kBoardSide; ++line) {
            ASSERT_LE(clues.rows[line].count, kClueSlotsShown) << "number " << number << " row " << line;
            ASSERT_LE(clues.columns[line].count, kClueSlotsShown) << "number " << number << " column " << line;
            emptyLines += (clues.rows[line].count == 0 ? 1 : 0) + (clues.columns[line].count == 0 ? 1 : 0);
        }
        const SolveResult result = Solve(clues);
        ASSERT_EQ(result.lineSolved.Undecided(), 0) << "number " << number << "\n" << ToText(result.lineSolved);
        ASSERT_EQ(result.solutions, 1) << "number " << number;
        ASSERT_EQ(result.firstSolution, picture) << "number " << number;
        digests.insert(Digest(cells));
        specks += Specks(picture);
    }
    EXPECT_EQ(digests.size(), static_cast<std::size_t>(kNumbers)) << "some numbers share a picture";
    // Noise thresholded cell by cell would leave a speck in about one cell of sixteen and an empty line
    // in about one of 2^20; shapes leave a few of either in a picture.
    EXPECT_LT(specks, kNumbers * kCellCount / 200) << "specks per picture: " << specks / kNumbers;
    EXPECT_LT(emptyLines, kNumbers * 2) << "empty lines per picture: " << emptyLines / kNumbers;
}

TEST(PictureGenerator, PinnedNumbersKeepTheirPictures) {
    struct Pinned {
        int number;
        std::uint64_t digest;
    };
    for (const Pinned& pinned : {Pinned{kFirstPictureNumber, 0xa2af51756ccc9059ULL}, Pinned{4711, 0xdcd74f5d4d8c690bULL},
                                Pinned{kLastPictureNumber, 0xc0489215e40bb48bULL}}) {
        const BuiltInPicture cells = GeneratePicture(pinned.number);
        EXPECT_EQ(Digest(cells), pinned.digest)
            << "number " << pinned.number << " now draws\n" << ToText(FromColumnMajor(cells, kBoardSide, kBoardSide));
    }
}

}  // namespace
}  // namespace korv
