// The marking rules: press transitions and the win test.
#include "game/Marking.h"

#include <cstddef>

namespace korv {
namespace {

MarkTransition LeftPress(CellState before, std::int32_t solutionValue) {
    if (before > 0) {
        const bool blank = solutionValue == 0;
        return {Empty, Empty, blank ? 0 : -1, blank ? -1 : 0, kClickCue};
    }
    const bool filled = solutionValue == 1;
    return {Full, Full, filled ? 1 : 0, filled ? 0 : 1, kClickCue};
}

MarkTransition RightPress(CellState before, std::int32_t solutionValue) {
    if (before > 0) {
        const bool filled = solutionValue == 1;
        return {Dot, Dot, filled ? -1 : 0, filled ? 0 : -1, kRightPressCue};
    }
    if (before == 0) return {Dot, Dot, 0, 0, kRightPressCue};
    return {Empty, Empty, 0, 0, kRightPressCue};
}

}  // namespace

MarkTransition TransitionFor(Button button, CellState before, std::int32_t solutionValue) {
    switch (button) {
        case Button::Left:
            return LeftPress(before, solutionValue);
        case Button::Right:
            return RightPress(before, solutionValue);
        case Button::Middle:
            break;
    }
    return {before, std::nullopt, 0, 0, nullptr};
}

bool PictureComplete(const GameState& game) {
    return game.correctMarks == game.targetMarks && game.wrongMarks < 1;
}

void Press(GameState& game, Button button, int clientX, int clientY, PressEffects& effects) {
    if (const std::optional<Cell> cell = CellFromClient(clientX, clientY)) PressCell(game, button, *cell, effects);
}

void PressCell(GameState& game, Button button, Cell cell, PressEffects& effects) {
    const auto index = static_cast<std::size_t>(CellIndex(cell.column, cell.row));
    const MarkTransition change = TransitionFor(button, game.board[index], game.solution[index]);
    if (change.cue != nullptr && game.soundOn) effects.requestCue(change.cue);
    game.board[index] = change.after;
    if (change.tileDrawn) effects.showTile(cell.column, cell.row, *change.tileDrawn);
    game.correctMarks += change.correctDelta;
    game.wrongMarks += change.wrongDelta;
    if (PictureComplete(game)) {
        if (game.soundOn) effects.requestCue(kWinCue);
        effects.showWinWindow();
    }
}

}  // namespace korv
