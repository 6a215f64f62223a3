// Operations that set up a new game on the game state.
#include "game/GameState.h"

#include <algorithm>

#include "game/Catalogue.h"
#include "game/Clues.h"

namespace korv {

bool GameState::LoadSolution(std::string_view title) {
    const std::optional<BuiltInPicture> picture = PictureOfTitle(title);
    if (picture) solution = *picture;
    return picture.has_value();
}

void GameState::CountTargetMarks() {
    targetMarks = static_cast<std::int32_t>(std::count(solution.begin(), solution.end(), 1));
}

bool StartsNewGame(const GameState& game, std::string_view chosen) {
    return !game.puzzleStarted || game.currentPuzzle != chosen;
}

void StartPuzzle(GameState& game, std::string_view title) {
    // Assigned, not swapped: the title keeps the room reserved for it, so a new game allocates nothing.
    if (game.LoadSolution(title) || !game.puzzleStarted) game.currentPuzzle.assign(title);
    game.correctMarks = 0;
    game.wrongMarks = 0;
    ComputeClues(game);
    game.board.fill(Empty);
    game.CountTargetMarks();
    game.history.Clear();
    game.puzzleStarted = true;
}

GameState& Game() {
    static GameState game;
    return game;
}

}  // namespace korv
