// The telling: focus moves, name changes of changed cells, and words for what changed under the focus.
#include "windows/reading/ScreenReaderTelling.h"

#include <cstddef>
#include <utility>

#include <QAccessible>
#include <QTimer>

#include "ui/AccessibleControls.h"
#include "ui/AccessibleTable.h"

namespace korv {

bool ScreenReaderTelling::Listening() { return QAccessible::isActive(); }

void ScreenReaderTelling::tell(const QString& titleText, bool clueHelpOn) {
    // Nothing new, as at every paint of a game in play: not even the question whether a reader listens.
    if (cursor_ == toldCursor_ && untoldCells_.none() && !untoldGame_ && untoldWords_.isEmpty() && untoldTitle_.isEmpty())
        return;
    const bool moved = !(cursor_ == toldCursor_);
    const Cell movedFrom = std::exchange(toldCursor_, cursor_);
    if (!Listening()) {
        untoldCells_.reset();
        untoldGame_ = false;
        untoldWords_.clear();
        untoldTitle_.clear();
        return;
    }
    if (std::exchange(untoldGame_, false)) {
        untoldCells_.reset();
        QAccessibleEvent title(title_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&title);
        ui::TellHeadersChanged(board_);
        untoldTitle_ = QStringLiteral("New puzzle: ") + titleText;
        sayTitleWhenSettled();
        return;
    }
    if (!untoldTitle_.isEmpty()) sayTitleWhenSettled();
    const std::size_t cursorIndex = static_cast<std::size_t>(CellIndex(cursor_.column, cursor_.row));
    const bool cursorChanged = untoldCells_.test(cursorIndex);
    const std::size_t changed = untoldCells_.count();
    Cell onlyChanged{0, 0};
    for (int row = 0; row < kBoardSide && changed > 0; ++row)
        for (int column = 0; column < kBoardSide; ++column)
            if (untoldCells_.test(static_cast<std::size_t>(CellIndex(column, row)))) {
                ui::TellCellChanged(board_, row, column);
                onlyChanged = {column, row};
            }
    untoldCells_.reset();
    if (changed > 0 && clueHelpOn) ui::TellHeadersChanged(board_);
    // A cell the focus has just reached is read with its new mark; one that changed under the focus says so.
    if (moved) {
        reading_.focusMoved(movedFrom);
        ui::TellFocusMoved(board_);
    }
    else if (changed == 1 && cursorChanged)
        ui::Say(frame_, reading_.markWords(cursor_));
    else if (changed == 1)
        ui::Say(frame_, reading_.cellWords(onlyChanged.row, onlyChanged.column));
    // Words of the input itself (an undo of a stroke) say where many cells changed, better than their count.
    else if (changed > 0 && untoldWords_.isEmpty())
        ui::Say(frame_, BoardReading::changedCellsWords(static_cast<int>(changed)));
    if (!untoldWords_.isEmpty()) ui::Say(frame_, std::exchange(untoldWords_, QString()));
}

// Orca drops a waiting notification when a focus arrives in a flood of events, as a new game's forty headers and
// a dialog's closing make one: the new game's words wait until the board has the focus, and a moment after.
void ScreenReaderTelling::sayTitleWhenSettled() {
    if (!(frame_->isActiveWindow() && board_->hasFocus())) return;  // the board's focus tells again
    QTimer::singleShot(kSettleMilliseconds, frame_, [this] {
        if (untoldTitle_.isEmpty() || !(frame_->isActiveWindow() && board_->hasFocus())) return;
        ui::Say(frame_, std::exchange(untoldTitle_, QString()));
    });
}

}  // namespace korv
