// Marking cells by mouse press, the guide bars that follow the pointer, and the win test.
#pragma once

#include <cstdint>
#include <optional>

#include "game/GameState.h"

namespace korv {

enum class Button { Left, Right, Middle };

inline constexpr const char* kLeftPressCue = "snd01";
inline constexpr const char* kRightPressCue = "snd02";
inline constexpr const char* kWinCue = "snd07";

// What one press does to one cell.
struct MarkTransition {
    CellState after;
    std::optional<CellState> tileDrawn;
    int correctDelta;
    int wrongDelta;
    const char* cue;  // nullptr: the button has no cue
};

// Any positive state counts as Full and any negative one as Dot; only -1, 0 and 1 come out.
MarkTransition TransitionFor(Button button, CellState before, std::int32_t solutionValue);

struct Cell {
    int column;
    int row;
};

// The board starts at client (96, 96) with tiles at a pitch of 11; offsetting by 95 instead of 96 makes the
// grid line right of (or below) a tile part of the next cell. Division truncates toward zero, so 85..105
// all give column 0. Nothing outside columns and rows 0..19.
std::optional<Cell> CellFromClient(int clientX, int clientY);

struct GuideBarPositions {
    int zyk0Top;
    int bov0Left;
};

// Clamped at row and column 19 only: while a left press holds the pointer, the bars run on past the top
// and left edges (column -1 puts `bov0` at 85).
GuideBarPositions GuideBarPlace(int clientX, int clientY);

// What a press needs from the main window.
class PressEffects {
public:
    virtual void playCue(const char* name) = 0;
    virtual void drawCell(int column, int row, CellState state) = 0;
    // Modal: returns when the win window closes.
    virtual void showWinWindow() = 0;

protected:
    ~PressEffects() = default;
};

// Decided from the counters alone, without scanning the board.
bool PictureComplete(const GameState& game);

// A press off the grid is ignored altogether: no cue, no change, no win test. Every other press, a middle
// one included, ends with the win test, so a finished board shows the win window again.
void Press(GameState& game, Button button, int clientX, int clientY, PressEffects& effects);

}  // namespace korv
