// Value noise of two octaves, thresholded, then repaired cell by cell until line solving decides it all.
//
// The repair flips a cell that line solving leaves open, choosing among those cells the one whose new
// value agrees with most of its neighbours, so that the shapes' outlines move instead of specks appearing.
#include "game/PictureGenerator.h"

#include <algorithm>
#include <cstddef>

#include "game/Clues.h"
#include "game/GridSolver.h"
#include "game/PictureRandom.h"
#include "game/SolverGrid.h"

namespace korv {
namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Interpolation weights are fixed point with this one.
constexpr int kUnit = 256;
constexpr int kLatticeValues = 256;

struct Octave {
    int spacing;
    int weight;
};
constexpr std::array<Octave, 2> kOctaves = {{{5, 2}, {3, 1}}};
constexpr int kMostLatticePoints = kBoardSide / 3 + 3;

// Between 45 and 60 of every hundred cells filled.
constexpr int kFewestFilled = kCellCount * 45 / 100;
constexpr int kMostFilledExtra = kCellCount * 15 / 100;

// A picture that needs more flips than this starts afresh from new noise.
constexpr int kMostFlips = 60;

using Field = std::array<int, kCellCount>;

// Smoothstep on 0 .. spacing, in 0 .. kUnit.
int Ease(int t, int spacing) {
    const int w = t * kUnit / spacing;
    return w * w * (3 * kUnit - 2 * w) / (kUnit * kUnit);
}

void AddOctave(Field& field, PictureRandom& random, Octave octave) {
    std::array<std::array<int, kMostLatticePoints>, kMostLatticePoints> lattice{};
    for (auto& column : lattice)
        for (int& value : column) value = random.Below(kLatticeValues);
    // A shift of the lattice, so that shapes do not line up with the board's edges.
    const int shiftX = random.Below(octave.spacing);
    const int shiftY = random.Below(octave.spacing);
    for (int column = 0; column < kBoardSide; ++column) {
        const int x = column + shiftX;
        const int i = x / octave.spacing;
        const int sx = Ease(x % octave.spacing, octave.spacing);
        for (int row = 0; row < kBoardSide; ++row) {
            const int y = row + shiftY;
            const int j = y / octave.spacing;
            const int sy = Ease(y % octave.spacing, octave.spacing);
            const auto at = [&](int a, int b) { return lattice[Index(a)][Index(b)]; };
            const int top = at(i, j) * (kUnit - sx) + at(i + 1, j) * sx;
            const int bottom = at(i, j + 1) * (kUnit - sx) + at(i + 1, j + 1) * sx;
            const int value = (top * (kUnit - sy) + bottom * sy) / kUnit;
            field[Index(CellIndex(column, row))] += value * octave.weight;
        }
    }
}

// The `filled` highest cells of smooth noise; ties at the threshold are all filled.
Grid NoisePicture(PictureRandom& random) {
    Field field{};
    for (const Octave& octave : kOctaves) AddOctave(field, random, octave);
    const int filled = kFewestFilled + random.Below(kMostFilledExtra + 1);
    Field ranked = field;
    std::nth_element(ranked.begin(), ranked.begin() + (filled - 1), ranked.end(), [](int a, int b) { return a > b; });
    const int threshold = ranked[Index(filled - 1)];
    Grid picture;
    for (int i = 0; i < kCellCount; ++i) picture.cells[Index(i)] = field[Index(i)] >= threshold ? Full : Dot;
    return picture;
}

int RowRuns(const Grid& picture, int row) {
    return RunsAlong(kBoardSide, [&](int column) { return picture.at(column, row) == Full; }).count;
}

int ColumnRuns(const Grid& picture, int column) {
    return RunsAlong(kBoardSide, [&](int row) { return picture.at(column, row) == Full; }).count;
}

bool RunsFit(const Grid& picture) {
    for (int line = 0; line < kBoardSide; ++line)
        if (RowRuns(picture, line) > kClueSlotsShown || ColumnRuns(picture, line) > kClueSlotsShown) return false;
    return true;
}

// How many of the eight neighbours hold `state`; outside the board counts as blank.
int NeighboursLike(const Grid& picture, int column, int row, CellState state) {
    int like = 0;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            const int c = column + dc;
            const int r = row + dr;
            const bool inside = c >= 0 && c < kBoardSide && r >= 0 && r < kBoardSide;
            like += (inside ? picture.at(c, r) : Dot) == state ? 1 : 0;
        }
    return like;
}

// Flips one cell that `solved` leaves open; false if every open cell would overfill a line with runs.
bool FlipOpenCell(Grid& picture, const Grid& solved, PictureRandom& random) {
    int bestLike = -1;
    int ties = 0;
    int chosen = -1;
    for (int i = 0; i < kCellCount; ++i) {
        if (solved.cells[Index(i)] != Empty) continue;
        const int column = i / kBoardSide;
        const int row = i % kBoardSide;
        CellState& cell = picture.at(column, row);
        const CellState flipped = cell == Full ? Dot : Full;
        const int like = NeighboursLike(picture, column, row, flipped);
        if (like < bestLike) continue;
        const CellState before = cell;
        cell = flipped;
        const bool fits = RowRuns(picture, row) <= kClueSlotsShown && ColumnRuns(picture, column) <= kClueSlotsShown;
        cell = before;
        if (!fits) continue;
        // Reservoir choice among the cells that agree best with their neighbours.
        ties = like > bestLike ? 1 : ties + 1;
        bestLike = like;
        if (random.Below(ties) == 0) chosen = i;
    }
    if (chosen < 0) return false;
    CellState& cell = picture.cells[Index(chosen)];
    cell = cell == Full ? Dot : Full;
    return true;
}

BuiltInPicture ToTable(const Grid& picture) {
    BuiltInPicture table{};
    for (int i = 0; i < kCellCount; ++i) table[Index(i)] = picture.cells[Index(i)] == Full ? 1 : 0;
    return table;
}

}  // namespace

BuiltInPicture GeneratePicture(int number) { return GeneratePictureFromSeed(static_cast<std::uint64_t>(number)); }

BuiltInPicture GeneratePictureFromSeed(std::uint64_t seed) {
    PictureRandom random(seed);
    for (;;) {
        Grid picture = NoisePicture(random);
        // Noise this smooth seldom splits a line into more runs than the board shows; such noise is drawn anew.
        if (!RunsFit(picture)) continue;
        for (int flips = 0; flips <= kMostFlips; ++flips) {
            const Grid solved = SolveByLines(CluesOf(picture));
            if (solved.Undecided() == 0) return ToTable(picture);
            if (!FlipOpenCell(picture, solved, random)) break;
        }
    }
}

}  // namespace korv
