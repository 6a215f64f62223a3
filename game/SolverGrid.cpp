// Clue lines of pictures: by the core's run walk, or as the game works them out.
#include "game/SolverGrid.h"

namespace korv {
int Grid::Undecided() const {
    int undecided = 0;
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row) undecided += at(column, row) == Empty ? 1 : 0;
    return undecided;
}

// A row's clue walks `width` cells across it and a column's walks `height` cells down, counting
// only Full cells as filled.
PictureClues CluesOf(const Grid& picture) {
    PictureClues clues{picture.width, picture.height};
    for (int row = 0; row < picture.height; ++row)
        clues.rows[static_cast<std::size_t>(row)] =
            RunsAlong(picture.width, [&](int column) { return picture.at(column, row) == Full; });
    for (int column = 0; column < picture.width; ++column)
        clues.columns[static_cast<std::size_t>(column)] =
            RunsAlong(picture.height, [&](int row) { return picture.at(column, row) == Full; });
    return clues;
}

PictureClues GameCluesOf(const BuiltInPicture& picture) {
    // A fresh game with only its solution set, which is all ComputeClues is given here to read.
    GameState game;
    game.solution = picture;
    ComputeClues(game);
    return game.clues;
}

}  // namespace korv
