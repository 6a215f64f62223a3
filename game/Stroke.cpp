// Strokes: the line lock, the walk over skipped cells, and the one rule for which cells a stroke changes.
#include "game/Stroke.h"

#include <algorithm>
#include <cstdlib>

#include "game/BoardGeometry.h"

namespace korv {
namespace {

int OnGrid(int line) { return std::clamp(line, 0, kBoardSide - 1); }

int StepToward(int from, int to) { return from + (to > from ? 1 : to < from ? -1 : 0); }

// The one rule of a stroke's cells. May end the stroke: a press that wins resets it.
void GiveChange(GameState& game, GameUi& ui, Cell cell, PressEffects& effects) {
    Stroke& stroke = *ui.stroke;
    stroke.last = cell;
    if (MarkAt(game, cell) != stroke.change.from) return;
    const HistoryStep step = stroke.changed > 0 ? HistoryStep::JoinsStroke : HistoryStep::New;
    ++stroke.changed;
    PressCell(game, stroke.change.button, cell, effects, step);
    // The win window took the pointer: no move of this stroke is still to come.
    if (PictureComplete(game)) ui.stroke.reset();
}

}  // namespace

void Press(GameState& game, GameUi& ui, Button button, int clientX, int clientY, PressEffects& effects) {
    if (const std::optional<Cell> cell = CellFromClient(clientX, clientY))
        BeginStroke(game, ui, button, *cell, effects);
    else
        // Whatever stroke the keys had open, the pointer's moves must not carry it on.
        EndStroke(ui);
}

std::optional<StrokeChange> BeginStroke(GameState& game, GameUi& ui, Button button, Cell cell, PressEffects& effects) {
    ui.stroke.reset();
    if (button == Button::Middle) {
        PressCell(game, button, cell, effects);
        return std::nullopt;
    }
    const StrokeChange change{button, MarkAt(game, cell)};
    ui.stroke = Stroke{change, cell, cell};
    GiveChange(game, ui, cell, effects);
    return change;
}

void DragStroke(GameState& game, GameUi& ui, int column, int row, PressEffects& effects) {
    if (!ui.stroke) return;
    Stroke& stroke = *ui.stroke;
    if (stroke.line == StrokeLine::Undecided) {
        if (column == stroke.first.column && row == stroke.first.row) return;
        const bool sideways = std::abs(column - stroke.first.column) >= std::abs(row - stroke.first.row);
        stroke.line = sideways ? StrokeLine::Row : StrokeLine::Column;
    }
    const Cell target = stroke.line == StrokeLine::Row ? Cell{OnGrid(column), stroke.first.row}
                                                       : Cell{stroke.first.column, OnGrid(row)};
    // Checked at every cell: a win on the way ends the stroke.
    while (ui.stroke && ui.stroke->last != target) {
        const Cell last = ui.stroke->last;
        GiveChange(game, ui, {StepToward(last.column, target.column), StepToward(last.row, target.row)}, effects);
    }
}

void StrokeStep(GameState& game, GameUi& ui, StrokeChange change, Cell cell, PressEffects& effects) {
    if (!ui.stroke || ui.stroke->change != change) ui.stroke = Stroke{change, cell, cell};
    GiveChange(game, ui, cell, effects);
}

void EndStroke(GameUi& ui) { ui.stroke.reset(); }

}  // namespace korv
