// The marking rules: press transitions, the one path by which a cell changes, undo, redo and the win test.
#include "game/Marking.h"

#include <cstddef>
#include <utility>

namespace korv {
namespace {

// Any positive state counts as filled, and a left press empties it. The counter that the fill
// raised goes back down: the wrong count if the solution is blank there, else the correct count.
// Any other state, a dot included, becomes Full. For example, an empty cell whose solution value
// is 1 gives correctDelta 1 and wrongDelta 0.
MarkTransition LeftPress(CellState before, std::int32_t solutionValue) {
    if (before > 0) {
        const bool blank = solutionValue == 0;
        return {Empty, Empty, blank ? 0 : -1, blank ? -1 : 0, kClickCue};
    }
    const bool filled = solutionValue == 1;
    return {Full, Full, filled ? 1 : 0, filled ? 0 : 1, kClickCue};
}

// A fill turned into a dot takes back its own counter, like LeftPress. Dots are not counted, so an
// empty cell becomes a dot, and a dot becomes empty, with both deltas 0.
MarkTransition RightPress(CellState before, std::int32_t solutionValue) {
    if (before > 0) {
        const bool filled = solutionValue == 1;
        return {Dot, Dot, filled ? -1 : 0, filled ? 0 : -1, kRightPressCue};
    }
    if (before == 0) return {Dot, Dot, 0, 0, kRightPressCue};
    return {Empty, Empty, 0, 0, kRightPressCue};
}

std::size_t IndexOf(Cell cell) { return static_cast<std::size_t>(CellIndex(cell.column, cell.row)); }

void RequestCue(const MarkTransition& change, PressEffects& effects) {
    if (change.cue != nullptr) effects.requestCue(change.cue);
}

// Every change of a cell's state and of the mark counters passes through here. A transition
// without tileDrawn (the middle press) writes the same state back and draws nothing.
void ChangeCell(GameState& game, Cell cell, const MarkTransition& change, PressEffects& effects) {
    game.board[IndexOf(cell)] = change.after;
    if (change.tileDrawn) effects.showTile(cell.column, cell.row, *change.tileDrawn);
    game.correctMarks += change.correctDelta;
    game.wrongMarks += change.wrongDelta;
}

// The cue is requested before the modal window is shown, so it is not held back until the window
// closes.
void WinTest(GameState& game, PressEffects& effects) {
    if (!PictureComplete(game)) return;
    effects.requestCue(kWinCue);
    effects.showWinWindow();
}

Cell CellOf(const MoveStep& step) { return {step.column, step.row}; }

// A step stores only the state before and the button, so redoing it recomputes the same transition
// from that state and the cell's solution value.
MarkTransition Replayed(const GameState& game, const MoveStep& step) {
    const auto before = static_cast<CellState>(step.before);
    return TransitionFor(step.button, before, game.solution[IndexOf(CellOf(step))]);
}

// Puts back the state before the press and cancels its counters with the negated deltas. For
// example, a left press that filled a cell whose solution is 0 added wrongDelta 1; its reversal
// writes the earlier state back and adds -1.
MarkTransition Reversed(const GameState& game, const MoveStep& step) {
    const MarkTransition press = Replayed(game, step);
    const auto before = static_cast<CellState>(step.before);
    return {before, before, -press.correctDelta, -press.wrongDelta, press.cue};
}

// The effects of start afresh's presses: the first cue alone, every tile, and no win test, which it runs once.
class AfreshEffects final : public PressEffects {
public:
    explicit AfreshEffects(PressEffects& effects) : effects_(effects) {}

    void requestCue(const char* name) override {
        // The win cue is dropped, compared by pointer, so that StartAfresh can request it once,
        // through the real effects, after its last press.
        if (cued_ || name == kWinCue) return;
        cued_ = true;
        effects_.requestCue(name);
    }
    void showTile(int column, int row, CellState state) override { effects_.showTile(column, row, state); }
    void showWinWindow() override {}

private:
    PressEffects& effects_;
    bool cued_ = false;
};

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
    // The middle button, or any button with no case, leaves the cell as it is, with no tile, no
    // cue and no change to the counters.
    return {before, std::nullopt, 0, 0, nullptr};
}

bool PictureComplete(const GameState& game) {
    // Dots never enter the counters. The picture is complete when every filled cell of the
    // solution is marked and no fill is wrong; with targetMarks 5, correctMarks 5 and wrongMarks 0
    // it is.
    return game.correctMarks == game.targetMarks && game.wrongMarks < 1;
}

void PressCell(GameState& game, Button button, Cell cell, PressEffects& effects, HistoryStep step) {
    const CellState before = game.board[IndexOf(cell)];
    const MarkTransition change = TransitionFor(button, before, game.solution[IndexOf(cell)]);
    // Recorded first: a winning press shows the win window before it returns.
    if (change.after != before)
        game.history.Record({static_cast<std::int8_t>(cell.column), static_cast<std::int8_t>(cell.row),
                             static_cast<std::int8_t>(before), button, step == HistoryStep::JoinsStroke});
    RequestCue(change, effects);
    ChangeCell(game, cell, change, effects);
    WinTest(game, effects);
}

// A stroke's cells are taken back latest first, down to the step that began it.
std::optional<StepCells> Undo(GameState& game, PressEffects& effects) {
    std::optional<MoveStep> step = game.history.TakeBack();
    if (!step) return std::nullopt;
    StepCells changed;
    // The cue is played once for the whole stroke, from the latest step only.
    RequestCue(Reversed(game, *step), effects);
    for (;;) {
        const MarkTransition change = Reversed(game, *step);
        ChangeCell(game, CellOf(*step), change, effects);
        // Mixed turns true as soon as one cell's new state differs from the state set just before
        // it. Undoing a start afresh, for example, gives back Dot and then Full.
        changed.mixed = changed.mixed || (changed.cells.any() && change.after != changed.now);
        changed.cells.set(IndexOf(CellOf(*step)));
        changed.now = change.after;
        // A step that joins the one before it was recorded after it, so taking back continues
        // while the step just undone joins.
        if (!step->joinsPrevious) break;
        step = game.history.TakeBack();
        // The ring forgot the stroke's first steps.
        if (!step) break;
    }
    WinTest(game, effects);
    return changed;
}

std::optional<StepCells> Redo(GameState& game, PressEffects& effects) {
    std::optional<MoveStep> step = game.history.DoAgain();
    if (!step) return std::nullopt;
    StepCells changed;
    RequestCue(Replayed(game, *step), effects);
    for (;;) {
        const MarkTransition change = Replayed(game, *step);
        ChangeCell(game, CellOf(*step), change, effects);
        changed.mixed = changed.mixed || (changed.cells.any() && change.after != changed.now);
        changed.cells.set(IndexOf(CellOf(*step)));
        changed.now = change.after;
        // Redo walks forward in the order of recording, so it looks at the flag of the next step
        // instead of the current one.
        if (!game.history.NextJoinsStroke()) break;
        step = game.history.DoAgain();
    }
    WinTest(game, effects);
    return changed;
}

std::optional<StepCells> StartAfresh(GameState& game, PressEffects& effects) {
    AfreshEffects afresh(effects);
    StepCells changed;
    // A left press empties a filled cell, a right press a dotted one.
    for (const auto& [mark, button] : {std::pair{Full, Button::Left}, std::pair{Dot, Button::Right}})
        for (int column = 0; column < kBoardSide; ++column)
            for (int row = 0; row < kBoardSide; ++row) {
                const Cell cell{column, row};
                if (MarkAt(game, cell) != mark) continue;
                // Only the first cleared cell opens a new step, and every later one joins its
                // stroke, so a single Undo takes back them all.
                const HistoryStep step = changed.cells.any() ? HistoryStep::JoinsStroke : HistoryStep::New;
                PressCell(game, button, cell, afresh, step);
                changed.cells.set(IndexOf(cell));
            }
    if (changed.cells.none()) return std::nullopt;
    // Runs with the window's own effects, since AfreshEffects swallows both the win cue and the
    // win window.
    WinTest(game, effects);
    return changed;
}

}  // namespace korv
