// A grid drawn on one control, as a screen reader finds it: a table of cells with a header for each row and column.
#pragma once

#include <functional>

#include <QRect>
#include <QString>
#include <QWidget>

namespace korv::ui {

// What the table reads, given by the window that draws the grid; asked only while a screen reader listens.
// Rows and columns count from 0.
class TableReading {
public:
    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual QString cellWords(int row, int column) const = 0;
    // In the control's own pixels of the game.
    virtual QRect cellBox(int row, int column) const = 0;
    virtual QString rowHeaderWords(int row) const = 0;
    virtual QString columnHeaderWords(int column) const = 0;
    // The cell that has the focus whenever the control has the keyboard.
    virtual int focusRow() const = 0;
    virtual int focusColumn() const = 0;
    // The keyboard has just come to the control from elsewhere: the focus cell is read as if for the first time.
    virtual void focusEntered() const {}

protected:
    ~TableReading() = default;
};

// From now on `control` reads as a table through `reading`, which must outlive it; when the control takes the
// keyboard, the focus cell takes the screen reader's focus, and then `focusTold` runs.
void ReadAsTable(QWidget* control, const TableReading* reading, std::function<void()> focusTold = {});

// What the window tells a listening screen reader of a table; each does nothing while none listens.
// The focus cell is another one now.
void TellFocusMoved(QWidget* control);
// A cell's words are new.
void TellCellChanged(QWidget* control, int row, int column);
// Headers' words may be new: each header whose words changed since it last told them says so.
void TellHeadersChanged(QWidget* control);

}  // namespace korv::ui
