// Test fixture of the press path: the window's side of it counted, and recorded as words, and a picture of two cells.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/Marking.h"

namespace korv::test {

using Events = std::vector<std::string>;

// The one fake of the window for the core's tests. With `words` off it only counts, and so allocates nothing.
class RecordingEffects final : public PressEffects {
public:
    explicit RecordingEffects(bool words = true) : words_(words) {}

    void requestCue(const char* name) override {
        ++cues;
        if (words_) events.push_back(std::string("cue ") + name);
    }
    void showTile(int column, int row, CellState state) override {
        ++tiles;
        if (words_)
            events.push_back("draw " + std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(state));
    }
    void showWinWindow() override {
        ++wins;
        if (words_) events.push_back("win");
    }

    Events events;
    int cues = 0;
    int tiles = 0;
    int wins = 0;

private:
    bool words_;
};

inline CellState At(const GameState& game, Cell cell) {
    return game.board[static_cast<std::size_t>(CellIndex(cell.column, cell.row))];
}

// A picture of two filled cells, (3, 5) and (3, 6), set up as a new game.
inline GameState TwoCellGame() {
    GameState game;
    game.solution[static_cast<std::size_t>(CellIndex(3, 5))] = 1;
    game.solution[static_cast<std::size_t>(CellIndex(3, 6))] = 1;
    game.CountTargetMarks();
    return game;
}

}  // namespace korv::test
