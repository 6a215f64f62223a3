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
void GiveChange(GameState& game, Cell cell, PressEffects& effects) {
    Stroke& stroke = *game.stroke;
    stroke.last = cell;
    if (MarkAt(game, cell) != stroke.change.from) return;
    const HistoryStep step = stroke.changed > 0 ? HistoryStep::JoinsStroke : HistoryStep::New;
    ++stroke.changed;
    PressCell(game, stroke.change.button, cell, effects, step);
}

}  // namespace

void Press(GameState& game, Button button, int clientX, int clientY, PressEffects& effects) {
    if (const std::optional<Cell> cell = CellFromClient(clientX, clientY))
        BeginStroke(game, button, *cell, effects);
    else
        // Whatever stroke the keys had open, the pointer's moves must not carry it on.
        EndStroke(game);
}

std::optional<StrokeChange> BeginStroke(GameState& game, Button button, Cell cell, PressEffects& effects) {
    game.stroke.reset();
    if (button == Button::Middle) {
        PressCell(game, button, cell, effects);
        return std::nullopt;
    }
    const StrokeChange change{button, MarkAt(game, cell)};
    game.stroke = Stroke{change, cell, cell};
    GiveChange(game, cell, effects);
    return change;
}

void DragStroke(GameState& game, int column, int row, PressEffects& effects) {
    if (!game.stroke) return;
    Stroke& stroke = *game.stroke;
    if (stroke.line == StrokeLine::Undecided) {
        if (column == stroke.first.column && row == stroke.first.row) return;
        const bool sideways = std::abs(column - stroke.first.column) >= std::abs(row - stroke.first.row);
        stroke.line = sideways ? StrokeLine::Row : StrokeLine::Column;
    }
    const Cell target = stroke.line == StrokeLine::Row ? Cell{OnGrid(column), stroke.first.row}
                                                       : Cell{stroke.first.column, OnGrid(row)};
    // Checked at every cell: a win on the way ends the stroke.
    while (game.stroke && game.stroke->last != target) {
        const Cell last = game.stroke->last;
        GiveChange(game, {StepToward(last.column, target.column), StepToward(last.row, target.row)}, effects);
    }
}

void StrokeStep(GameState& game, StrokeChange change, Cell cell, PressEffects& effects) {
    if (!game.stroke || game.stroke->change != change) game.stroke = Stroke{change, cell, cell};
    GiveChange(game, cell, effects);
}

void EndStroke(GameState& game) { game.stroke.reset(); }

}  // namespace korv
