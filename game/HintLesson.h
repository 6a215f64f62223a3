// The hint that teaches, press by press: a wrong mark first, else the line, then its cells and why, then those marked.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/GameState.h"
#include "game/HintSentences.h"
#include "game/Marking.h"
#include "game/ReasoningStep.h"

namespace korv {

enum class HintStage {
    WrongMark,           // a wrong mark shown: the next H takes it back
    WrongMarkTakenBack,  // that mark emptied by the press that clears it
    Line,                // the line to look at
    Cells,               // the cells that follow on that line, and why
    Marked,              // those cells marked, as one step of the history
};

struct HintShown {
    HintStage stage = HintStage::Line;
    // The line to look at; for a wrong mark, the wrong cell's row.
    LineId line;
    // The wrong mark's cell (WrongMark, WrongMarkTakenBack).
    Cell wrongCell{};
    // Cells and Marked: the cells the step decides along `line`, bit i its cell i (CellOfLine).
    LineCells filled = 0;
    LineCells blanked = 0;
    // Line, Cells and Marked: the reasoning behind them (kind, run, a contradiction's assumed cell).
    ReasoningStep step;
    // The words shown and spoken, valid until the next Press or Forget.
    std::string_view sentence;
    // This press began a hint (a wrong mark shown, or a line named): what the hints used count.
    bool newHint = false;
};

// Keeps the hint in progress between presses, and the board it was shown on: a board changed since the last H
// (any mark, an undo, a new game) starts again at the first step, without the window telling it. Allocates
// nothing.
class HintLesson {
public:
    // Nothing on a finished picture, or where neither line logic nor a contradiction within its bounds decides a
    // cell. Otherwise a wrong mark first, in reading order (shown; the next H takes it back through the press
    // rules); else the next reasoning step's three stages in turn. The third marks the step's cells as one step
    // of the history (one Undo takes them all back, one Redo does them again), with the first press's cue and the
    // win test once, after the last cell.
    std::optional<HintShown> Press(GameState& game, PressEffects& effects);
    // The next Press starts afresh.
    void Forget();

private:
    enum class Shown { Nothing, WrongMark, Line, Cells };

    Shown shown_ = Shown::Nothing;
    HintShown hint_;
    // What the hint was shown on.
    const GameState* game_ = nullptr;
    std::array<CellState, kCellCount> board_{};
    std::array<std::int32_t, kCellCount> solution_{};
    // Bound to the clues of the game in play, and made again for another picture: what it keeps of each line
    // holds for its clues alone.
    std::optional<StepFinder> finder_;
    Grid grid_;
    HintSentenceBuffer words_{};
};

}  // namespace korv
