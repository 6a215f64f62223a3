// The board as a screen reader reads it: each cell's mark, the clues as the rows' and columns' headers, the
// keyboard's cursor as the focus, and a whole line in words.
#pragma once

#include <optional>
#include <string_view>

#include <QRect>
#include <QString>

#include "game/GameState.h"
#include "game/LineSolver.h"
#include "game/Marking.h"
#include "game/SpokenBoard.h"
#include "ui/AccessibleTable.h"

namespace korv {

class BoardReading : public ui::TableReading {
public:
    // `cursor` is the main window's, read whenever the reader asks.
    explicit BoardReading(const Cell& cursor) : cursor_(cursor) {}

    int rowCount() const override;
    int columnCount() const override;
    // "filled, row 3, column 5": the mark first, then where the cell is; for the focus cell reached along a
    // line, only the place that changed ("filled, column 5"), as the reader has just said the line's header.
    QString cellWords(int row, int column) const override;
    // "filled": the mark alone, for a cell whose place the reader has just said.
    QString markWords(Cell cell) const;
    QRect cellBox(int row, int column) const override;
    QString rowHeaderWords(int row) const override;
    QString columnHeaderWords(int column) const override;
    int focusRow() const override { return cursor_.row; }
    int focusColumn() const override { return cursor_.column; }
    void focusEntered() const override { movedAlong_.reset(); }
    // The focus went from `from` to the cursor's cell by a key.
    void focusMoved(Cell from);

    // "Row 5, clue 2 1 4: filled 1 to 2; dots none; 18 undecided.": the line, its clue (with the clue help's
    // progress while it is on) and its marks.
    QString lineWords(ClueFamily family, int line) const;
    static QString changedCellsWords(int count);
    // "Row 3, columns 4 to 7 emptied": where an undo or a redo changed cells.
    static QString stepWords(const StepCells& step);
    // The core's fixed words, such as kNothingToUndoWords.
    static QString words(std::string_view words);

private:
    QString clueWords(ClueFamily family, int line) const;
    std::string_view clueWordsInto(ClueFamily family, int line, SpokenBuffer& out) const;

    const Cell& cursor_;
    // The line the last move kept to, while the focus stays where it took it; none after a jump or an entry.
    mutable std::optional<ClueFamily> movedAlong_;
    // The clue help's reading of a line; its own, so that reading changes nothing the window keeps.
    mutable LineSolver solver_;
};

}  // namespace korv
