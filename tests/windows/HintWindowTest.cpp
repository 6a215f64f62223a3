// H in the main window: a wrong mark first, else the line, its cells with the reason, then the cells marked as one
// step; the sentence at the clue until the next input, at every zoom; a change between starts again; hints counted.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QToolTip>
#include <QWheelEvent>

#include "game/BoardGeometry.h"
#include "tests/WaitBound.h"
#include "tests/windows/GameWindows.h"
#include "ui/Zoom.h"
#include "windows/ClueStrips.h"

namespace korv::test {
namespace {

using Board = std::array<CellState, kCellCount>;
using Cells = std::set<std::pair<int, int>>;  // (column, row)

// Reads the live board at the cell's index, so it sees the marks of the last key or press at once.
CellState CellAt(Cell cell) { return Game().board[std::size_t(CellIndex(cell.column, cell.row))]; }
// A solution entry of 1 puts the cell in the picture; any other value counts as outside it.
bool InPicture(Cell cell) { return Game().solution[std::size_t(CellIndex(cell.column, cell.row))] == 1; }

// An empty string when no tip is up, so a test can compare with an empty QString or use startsWith
// without checking visibility first.
QString ShownSentence() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

// The cells whose marks differ between two boards.
Cells Changed(const Board& before, const Board& after) {
    // Walks every cell of the square board; the ordered set lets the result be compared whole with
    // Ringed().
    Cells changed;
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row)
            if (before[std::size_t(CellIndex(column, row))] != after[std::size_t(CellIndex(column, row))])
                changed.insert({column, row});
    return changed;
}

// Drives the hint through the main window's own key path and reads back the HintView, the board
// and the kept game's hint count.
class Hints : public GameWindows {
protected:
    // The click goes to the window handle, so it takes the same route as a real key press and
    // release.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(puzzlemain->windowHandle(), key, modifiers);
    }

    const HintView& View() const { return puzzlemain->hintView(); }
    std::int64_t HintsUsed() const { return puzzlemain->KeptGame().hintsUsed; }

    // The cells inside the rings shown, each ring round whole tiles.
    Cells Ringed() const {
        // A cell counts only when its whole outline square lies inside a ring's placed box, so a
        // ring that half covers a tile adds nothing. A ring with no placed box is a failure and is
        // skipped.
        Cells ringed;
        for (int i = 0; i < View().ringsShown(); ++i) {
            const std::optional<QRect> box = ui::PlacedBox(View().ring(i));
            EXPECT_TRUE(box && View().ring(i)->isVisible()) << "ring " << i;
            if (!box) continue;
            for (int column = 0; column < kBoardSide; ++column)
                for (int row = 0; row < kBoardSide; ++row)
                    if (box->contains(QRect(OutlineStart(column), OutlineStart(row), kOutlineSide, kOutlineSide)))
                        ringed.insert({column, row});
        }
        return ringed;
    }

    // The line whose clue is lit, read from the strip's box: the sentence of the first step must name it.
    std::string LitLine() const {
        // A hidden strip reads "none". Otherwise the strip's box is matched against each line's
        // clue strip, rows before columns, with 1-based numbers: index 4 gives "row 5".
        // "elsewhere" matches no line, so a test comparing it with a line name fails.
        if (!View().clueStrip()->isVisible()) return "none";
        const std::optional<QRect> box = ui::PlacedBox(View().clueStrip());
        for (int line = 0; line < kBoardSide; ++line) {
            if (box == ClueStrip(ClueFamily::Row, line)) return "row " + std::to_string(line + 1);
            if (box == ClueStrip(ClueFamily::Column, line)) return "column " + std::to_string(line + 1);
        }
        return "elsewhere";
    }

    // The line of a set of cells: the row or the column they share (a single cell lies in both).
    static bool OnLine(const Cells& cells, const std::string& line) {
        // Both flags start true and any cell off the line clears one. Cell (3,7) keeps inRow for
        // "row 8" and inColumn for "column 4". An empty set leaves both true, hence the explicit
        // empty check.
        bool inRow = true, inColumn = true;
        for (const auto& [column, row] : cells) {
            inRow = inRow && line == "row " + std::to_string(row + 1);
            inColumn = inColumn && line == "column " + std::to_string(column + 1);
        }
        return !cells.empty() && (inRow || inColumn);
    }

    // One hint's three presses on a board with no wrong mark: what each shows, and the marks of the third.
    struct Lesson {
        // The lit line and each press's sentence are kept for the caller; ringed comes from the
        // second press and changed from the third.
        std::string litLine;
        QString lookAt, reason, marked;
        Cells ringed, changed;
    };
    // Needs a board with no wrong mark, since a wrong mark would take the first press. Each of the
    // first two presses is checked to leave the board as it was.
    Lesson ThreePresses() {
        Lesson lesson;
        const Board before = Game().board;
        Key(Qt::Key_H);
        lesson.litLine = LitLine();
        lesson.lookAt = ShownSentence();
        EXPECT_EQ(View().ringsShown(), 0) << "the first H shows the line alone";
        EXPECT_TRUE(Game().board == before) << "the first H marks nothing";
        Key(Qt::Key_H);
        EXPECT_EQ(LitLine(), lesson.litLine) << "the second H keeps the line lit";
        lesson.reason = ShownSentence();
        lesson.ringed = Ringed();
        EXPECT_TRUE(Game().board == before) << "the second H marks nothing";
        Key(Qt::Key_H);
        lesson.marked = ShownSentence();
        // Measured against the board from before the first press, so a mark made by any of the
        // three presses shows up here.
        lesson.changed = Changed(before, Game().board);
        EXPECT_EQ(View().ringsShown(), 0) << "the marks take the rings' place";
        EXPECT_EQ(LitLine(), "none");
        return lesson;
    }
};

TEST_F(Hints, ThreePressesLightTheLineRingItsCellsWithTheReasonThenMarkThemAsOneStep) {
    ShowMain();
    // Cleared so that the cue check below sees only cues asked for during the hint.
    cues.asked.clear();
    // The board before any hint, kept to check that one undo takes the whole hint back.
    const Board empty = Game().board;
    const Lesson lesson = ThreePresses();
    EXPECT_EQ(lesson.lookAt.toStdString(), "Look at " + lesson.litLine + ".");
    EXPECT_FALSE(lesson.reason.isEmpty());
    EXPECT_NE(lesson.reason, lesson.lookAt);
    EXPECT_FALSE(lesson.marked.isEmpty());
    EXPECT_EQ(lesson.changed, lesson.ringed) << "the third H marks exactly the cells the second ringed";
    EXPECT_TRUE(OnLine(lesson.changed, lesson.litLine)) << "on the lit line, " << lesson.litLine;
    for (const auto& [column, row] : lesson.changed)
        EXPECT_EQ(CellAt({column, row}), InPicture({column, row}) ? Full : Dot) << column << "," << row;
    EXPECT_EQ(Game().wrongMarks, 0);
    EXPECT_FALSE(cues.asked.empty()) << "the marks' cue";
    const Cell cursor = puzzlemain->cursor();
    // The cursor must land on one of the cells the third press marked.
    EXPECT_TRUE(lesson.changed.count({cursor.column, cursor.row})) << "the cursor goes to the marks";
    EXPECT_EQ(HintsUsed(), 1) << "three presses, one hint";

    const Board marked = Game().board;
    // Undo and redo each take the hint's marks as a single step, however many cells it marked.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Game().board == empty) << "one Ctrl+Z takes the hint's marks back";
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Game().board == marked) << "one Ctrl+Y does them again";

    // The next hint starts at its line, and counts.
    Key(Qt::Key_H);
    EXPECT_TRUE(ShownSentence().startsWith(QStringLiteral("Look at "))) << ShownSentence().toStdString();
    EXPECT_EQ(HintsUsed(), 2);
}

TEST_F(Hints, AChangeOfTheBoardBetweenPressesStartsAgainAtTheLine) {
    // A right mark elsewhere, an undo, a fresh start: each changes the board, none leaves a wrong mark.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a right mark", [this] {
             // Walks left along the last row from its last cell to the first picture cell, so the
             // left press gives a right mark.
             Cell cell{19, 19};
             while (!InPicture(cell)) --cell.column;
             Press(Qt::LeftButton, CellCentre(cell.column, cell.row));
         }},
        {"Ctrl+Z", [this] { Key(Qt::Key_Z, Qt::ControlModifier); }},
        {"Ctrl+R", [this] { Key(Qt::Key_R, Qt::ControlModifier); }},
    };
    ShowMain();
    // A first hint marked, so that there is something to undo and to start afresh from.
    ThreePresses();
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Two presses reach the ring step, the state that each change must cut short.
        Key(Qt::Key_H);
        Key(Qt::Key_H);
        ASSERT_GT(View().ringsShown(), 0) << "the second step";
        const std::int64_t hints = HintsUsed();
        const Board before = Game().board;
        change();
        // If the change left the board as it was, the rest of the round would prove nothing, so
        // the round stops here.
        ASSERT_FALSE(Game().board == before) << "the board changed";
        EXPECT_EQ(View().ringsShown(), 0) << "the input took the rings away";
        const Board changed = Game().board;
        Key(Qt::Key_H);
        EXPECT_TRUE(ShownSentence().startsWith(QStringLiteral("Look at "))) << ShownSentence().toStdString();
        EXPECT_EQ(View().ringsShown(), 0);
        EXPECT_TRUE(Game().board == changed) << "and marks nothing";
        EXPECT_EQ(HintsUsed(), hints + 1) << "a new hint";
        // These two presses finish the new hint and mark its cells, so the next round starts at a
        // fresh hint with marks on the board.
        Key(Qt::Key_H);
        Key(Qt::Key_H);
    }
}

TEST_F(Hints, AWrongMarkComesFirstWithItsSentenceAndASecondHTakesItBack) {
    ShowMain();
    ThreePresses();
    // Steps right along row index 5 to the first cell that is outside the picture and still empty;
    // pressing it makes a wrong mark.
    Cell blank{0, 5};
    while (InPicture(blank) || CellAt(blank) != Empty) ++blank.column;
    Press(Qt::LeftButton, CellCentre(blank.column, blank.row));
    const Board wrong = Game().board;
    const std::int64_t hints = HintsUsed();
    Key(Qt::Key_H);
    // Row and column are given 1-based, row first.
    EXPECT_EQ(ShownSentence().toStdString(),
              "Row " + std::to_string(blank.row + 1) + ", column " + std::to_string(blank.column + 1) + " is wrong.");
    EXPECT_EQ(puzzlemain->cursor().column, blank.column);
    EXPECT_EQ(puzzlemain->cursor().row, blank.row);
    EXPECT_TRUE(puzzlemain->cursorOutline->isVisible());
    EXPECT_TRUE(Game().board == wrong) << "the first H only shows it";
    // Showing the wrong mark counts as a hint at once; taking it back with the second press adds
    // none.
    EXPECT_EQ(HintsUsed(), hints + 1);
    Key(Qt::Key_H);
    EXPECT_EQ(CellAt(blank), Empty) << "the second H takes it back";
    EXPECT_EQ(Game().wrongMarks, 0);
    EXPECT_EQ(HintsUsed(), hints + 1) << "one hint";
    Key(Qt::Key_H);
    EXPECT_TRUE(ShownSentence().startsWith(QStringLiteral("Look at "))) << "then the reasoning, as a new hint";
    EXPECT_EQ(HintsUsed(), hints + 2);
}

TEST_F(Hints, TheSentenceStandsBelowTheLinesClueAtEveryZoomUntilTheNextInput) {
    // The toolkit's tip by its object name; its place, a little below and right of the clue's corner.
    const auto tip = [] {
        // The toolkit's tip window is found by its object name and must be visible; with none up,
        // the lambda returns null.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("qtooltip_label") && window->isVisible()) return window;
        return static_cast<QWidget*>(nullptr);
    };
    const std::vector<std::pair<const char*, std::function<void()>>> inputs = {
        {"a key", [this] { Key(Qt::Key_Right); }},
        {"a press on the board", [this] { Press(Qt::RightButton, CellCentre(0, 19)); }},
        {"the wheel", [this] {
             const QPoint at = CellCentre(10, 10);
             // One wheel notch of 120 on the vertical axis, sent straight to the main window.
             QWheelEvent wheel(at, puzzlemain->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase,
                               false);
             QApplication::sendEvent(puzzlemain, &wheel);
         }},
    };
    ShowMain();
    // At zoom 1 and at zoom 3, each input in turn ends a shown sentence.
    for (const int zoom : {1, 3})
        for (const auto& [what, input] : inputs) {
            SCOPED_TRACE(std::string(what) + " at zoom " + std::to_string(zoom));
            puzzlemain->ZoomTo(zoom);
            ASSERT_EQ(ui::Zoom(), zoom);
            // The board unchanged, the hint goes on from where the input left it: on to a line's first step.
            for (int press = 0; press < 3 && !ShownSentence().startsWith(QStringLiteral("Look at ")); ++press)
                Key(Qt::Key_H);
            // At most three presses leave the hint on a line's first step, whatever step the
            // previous input left it at.
            ASSERT_NE(tip(), nullptr);
            const std::string line = LitLine();
            ASSERT_NE(line, "none");
            const bool row = line.starts_with("row");
            // The line number follows "row " (4 characters) or "column " (7): "column 12" gives
            // "12" and index 11.
            const QRect clue = ClueStrip(row ? ClueFamily::Row : ClueFamily::Column, std::stoi(line.substr(row ? 4 : 7)) - 1);
            // The clue strip's bottom-left corner, scaled by the zoom and mapped to the screen;
            // the tip's corner must lie within 30 pixels right of it and below it.
            const QPoint corner = puzzlemain->mapToGlobal(ui::Zoomed(clue.bottomLeft()));
            const QPoint placed = tip()->geometry().topLeft();
            EXPECT_GE(placed.x(), corner.x());
            EXPECT_LE(placed.x(), corner.x() + 30);
            EXPECT_GE(placed.y(), corner.y());
            EXPECT_LE(placed.y(), corner.y() + 30);
            // The 50 ms wait lets the key's release through, so a tip that closed on release would
            // be gone by the check.
            QTest::qWait(50);
            EXPECT_EQ(ShownSentence().toStdString(), "Look at " + line + ".") << "still shown after H's release";
            // Shift pressed alone must leave the sentence up.
            Key(Qt::Key_Shift);
            EXPECT_FALSE(ShownSentence().isEmpty()) << "a modifier alone is no input";
            input();
            // The tip may close after the input returns, so the check waits for it up to the
            // shared bound.
            EXPECT_TRUE(QTest::qWaitFor([&] { return tip() == nullptr; }, kWaitBoundMs)) << "gone at the input";
            EXPECT_EQ(LitLine(), "none");
        }
}

TEST_F(Hints, HintsAloneFinishThePictureAndTheWinRecordsHowMany) {
    ShowMain();
    int wins = 0;
    // The win window is polled every 10 ms while the key presses run; each time it is seen it is
    // counted and closed.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!winst2->isVisible()) return;
        ++wins;
        winst2->close();
    });
    closer.start();
    int presses = 0;
    // The limit of three presses per cell stops the loop if the hints never complete the picture.
    while (!PictureComplete(Game()) && presses < 3 * kCellCount) {
        Key(Qt::Key_H);
        ++presses;
    }
    EXPECT_TRUE(PictureComplete(Game())) << presses << " presses";
    EXPECT_EQ(Game().wrongMarks, 0);
    // Every hint here takes exactly three presses, since no wrong mark is ever made to take a
    // press of its own.
    EXPECT_EQ(presses % 3, 0) << "three presses each hint";
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(ShownSentence(), QString()) << "the win's words are the last of the picture";
    const SolvedRecord* record = Ui().solved.Find(Game().currentPuzzle);
    ASSERT_NE(record, nullptr);
    // The record keeps the number of hints, not presses: with three presses each, presses / 3.
    EXPECT_EQ(record->bestHints, presses / 3);
}

}  // namespace
}  // namespace korv::test
