// Operations that set up a new game on the game state.
#include "game/GameState.h"

#include <algorithm>

#include "game/Catalogue.h"
#include "game/PictureGenerator.h"

namespace korv {

void GameState::ResetCounters() {
    correctMarks = 0;
    wrongMarks = 0;
    targetMarks = 0;
}

void GameState::LoadSolution(std::string_view title) {
    for (const PuzzleEntry& entry : PuzzleCatalogue)
        if (title == entry.title) solution = entry.picture;
    if (const std::optional<int> number = GeneratedPictureNumber(title)) solution = GeneratePicture(*number);
}

void GameState::ClearBoard() { board.fill(Empty); }

void GameState::CountTargetMarks() {
    targetMarks = static_cast<std::int32_t>(std::count(solution.begin(), solution.end(), 1));
}

GameState& Game() {
    static GameState game;
    return game;
}

}  // namespace korv
