// Test fixture of the press path: the window's side of it recorded as words, and a picture of two cells.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/Marking.h"

namespace korv::test {

using Events = std::vector<std::string>;

class RecordingEffects final : public PressEffects {
public:
    void requestCue(const char* name) override { events.push_back(std::string("cue ") + name); }
    void showTile(int column, int row, CellState state) override {
        events.push_back("draw " + std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(state));
    }
    void showWinWindow() override { events.push_back("win"); }
    Events events;
};

// A picture of two filled cells, (3, 5) and (3, 6), set up as a new game.
inline GameState TwoCellGame(bool soundOn) {
    GameState game;
    game.solution[static_cast<std::size_t>(CellIndex(3, 5))] = 1;
    game.solution[static_cast<std::size_t>(CellIndex(3, 6))] = 1;
    game.CountTargetMarks();
    game.soundOn = soundOn;
    return game;
}

}  // namespace korv::test
