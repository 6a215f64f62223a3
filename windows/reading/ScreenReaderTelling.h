// What the main window has not yet told a listening screen reader, told in one go after each input.
#pragma once

#include <bitset>

#include <QString>
#include <QWidget>

#include "game/Board.h"
#include "game/GameState.h"
#include "windows/reading/BoardReading.h"

namespace korv {

class ScreenReaderTelling {
public:
    // `frame` says words, `board` is the table read by `reading`, `title` names the puzzle; `cursor` is the
    // main window's, read at each telling.
    ScreenReaderTelling(QWidget* frame, QWidget* board, QWidget* title, BoardReading& reading, const Cell& cursor)
        : frame_(frame), board_(board), title_(title), reading_(reading), cursor_(cursor) {}

    // Whether a reader listens: words for it are worth building.
    static bool Listening();

    void cellChanged(Cell cell) { untoldCells_.set(static_cast<std::size_t>(CellIndex(cell.column, cell.row))); }
    void newGame() { untoldGame_ = true; }
    // Said after what the input changed, e.g. what a hint found.
    void addWords(const QString& words) { untoldWords_ = words; }

    // The focus cell, the cells that changed and a new game, so that each is said once; `titleText` names the
    // new game, `clueHelpOn` says whether the headers' words follow the marks.
    void tell(const QString& titleText, bool clueHelpOn);

private:
    // Long enough for a reader to take the events of a closing dialog and a new game's headers.
    static constexpr int kSettleMilliseconds = 300;

    void sayTitleWhenSettled();

    QWidget* frame_;
    QWidget* board_;
    QWidget* title_;
    BoardReading& reading_;
    const Cell& cursor_;
    Cell toldCursor_{0, 0};
    std::bitset<kCellCount> untoldCells_;
    bool untoldGame_ = false;
    QString untoldWords_;
    // "New puzzle: ...", until it is said.
    QString untoldTitle_;
};

}  // namespace korv
