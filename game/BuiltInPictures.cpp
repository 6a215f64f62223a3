// The built-in pictures, drawn as rows of text ('#' filled) and laid out column-major at compile time.
#include "game/BuiltInPictures.h"

#include <cstddef>

namespace korv {
namespace {

using Rows = const char* const[20];

constexpr BuiltInPicture FromRows(const Rows& rows) {
    BuiltInPicture cells{};
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 20; ++column)
            cells[static_cast<std::size_t>(column * 20 + row)] = rows[row][column] == '#' ? 1 : 0;
    return cells;
}

// Each must stay the only solution of its own clues with at most six runs a line; after any
// change, check both with `puzzle-solve --built-in` (tools/solver) or the solver test.

// A tractor with its driver pulls a spike harrow over furrowed ground, under the sun and a bird.
constexpr Rows kHarrowFieldRows = {
    "#..#..#........#.#..",
    "..###...........#...",
    ".#####..######......",
    "#######.#....#...#..",
    ".#####..#.##.#...#..",
    "..###...#.##.#...#..",
    "#..#..#.######..###.",
    "........############",
    "........############",
    ".......#...#########",
    "......#.###.#...###.",
    "......#.###.#..#...#",
    "......#.###.#..#.#.#",
    "########...#...#...#",
    "#.#.#.#.###.....###.",
    "#.#.#.#.............",
    "####################",
    "...##...##...##...##",
    "..##...##...##...##.",
    ".##...##...##...##..",
};

// Four quill pens march to the right in step, two with a foot down and two lifting theirs.
constexpr Rows kQuillParadeRows = {
    "....................",
    "........#.........#.",
    "...#...##....#...##.",
    "..##...##...##...##.",
    "..##..###...##..###.",
    ".###..###..###..###.",
    ".###.####..###.####.",
    "####..###.####..###.",
    ".###.####..###.####.",
    "####.###..####.###..",
    "###...##..###...##..",
    ".##..###...##..###..",
    "###...#...###...#...",
    ".#....#....#....#...",
    ".#....#....#....#...",
    ".#...##....#...##...",
    "##...##...##...##...",
    "##...#....##...#....",
    "#.........#.........",
    "####################",
};

}  // namespace

const BuiltInPicture kHarrowFieldPicture = FromRows(kHarrowFieldRows);
const BuiltInPicture kQuillParadePicture = FromRows(kQuillParadeRows);

}  // namespace korv
