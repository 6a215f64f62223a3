// Strokes and clue help in the main window: drags with a button held, Shift with the arrows, the cursor under
// the pointer, and crossed-off, contradicted and highlighted clues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/BuiltInPictures.h"
#include "tests/game/BoardPoints.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

using Cues = std::vector<std::string>;

class Strokes : public GameWindows {
protected:
    // Keys go to the main window's native window, as the player's keyboard does.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(puzzlemain->windowHandle(), key, modifiers);
    }
    // Columns and rows count from 0, and CellIndex turns them into the board's index.
    static CellState CellAt(int column, int row) { return Game().board[std::size_t(CellIndex(column, row))]; }

    // A drag as the window system delivers it: the pointer goes first, since the handlers read it.
    void Drag(Qt::MouseButton button, const std::vector<QPoint>& path) {
        // The pointer is placed before each press and move, so the handlers read the same point
        // the event carries.
        PointAt(path.front());
        QTest::mousePress(puzzlemain->windowHandle(), button, {}, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            PointAt(path[i]);
            QTest::mouseMove(puzzlemain->windowHandle(), path[i]);
        }
        QTest::mouseRelease(puzzlemain->windowHandle(), button, {}, path.back());
    }

    // Both ends are included, so Row(3, 0, 11) gives twelve marks.
    std::string Row(int row, int from, int to) {
        std::string text;
        for (int column = from; column <= to; ++column) text += Mark(CellAt(column, row));
        return text;
    }
    std::string Column(int column, int from, int to) {
        std::string text;
        for (int row = from; row <= to; ++row) text += Mark(CellAt(column, row));
        return text;
    }
    // '#' for a filled cell, 'x' for a dot, '-' for any other state.
    static char Mark(CellState state) { return state == Full ? '#' : state == Dot ? 'x' : '-'; }

    // The sum of the three channel differences, from 0 for the same colour to 765.
    static int Distance(QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }

    // Pixels of the label's box drawn mostly in the colour given: the text is thin and smoothed, so its ink is
    // judged against the panel just under the box's top edge, where no digit reaches.
    int InkOf(const QImage& shot, const ClueLabelRef& label, QRgb colour) {
        const QRect box = label.geometry();
        // One pixel inside the box's top-left corner, where the panel shows without any digit.
        const QRgb panel = shot.pixel(box.left() + 1, box.top() + 1);
        int ink = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                ink += 3 * Distance(shot.pixel(x, y), colour) < Distance(panel, colour);
        return ink;
    }

    // Fills row 17 of "Harrow field" (a run of 20) as a player would: one stroke.
    void FillRow17() { Drag(Qt::LeftButton, {CellCentre(0, 16), CellCentre(19, 16)}); }
};

TEST_F(Strokes, ALeftDragFillsAlongItsRowWithACueEachAndOneUndoTakesItBack) {
    ShowMain();
    cues.asked.clear();
    // Down off the row after it locked: the cells of the row nearest the pointer.
    Drag(Qt::LeftButton, {CellCentre(2, 3), CellCentre(4, 3), CellCentre(6, 9), {TileMiddle(9), 2}});
    EXPECT_EQ(Row(3, 0, 11), "--########--");
    EXPECT_EQ(Column(6, 0, 19), "---#----------------");
    EXPECT_EQ(cues.asked, Cues(8, "snd01"));
    // A stroke that starts on the empty column 1 fills only the empty cells, so columns 1, 10 and
    // 11 are added.
    Drag(Qt::LeftButton, {CellCentre(1, 3), CellCentre(11, 3)});
    EXPECT_EQ(Row(3, 0, 11), "-###########") << "a fill from an empty cell leaves the filled ones alone";

    cues.asked.clear();
    // Undo takes back the whole second stroke with one cue, and Ctrl+Y below redoes the first.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(3, 0, 11), "--########--");
    EXPECT_EQ(cues.asked, Cues{"snd01"}) << "one cue for the whole stroke";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(3, 0, 11), "------------");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Row(3, 0, 11), "--########--");
    const QImage shot = Grab(puzzlemain);
    const QImage& full = puzzlemain->vol->pixels();
    for (int column = 2; column <= 9; ++column)
        EXPECT_EQ(shot.pixel(TileStart(column) + 4, TileStart(3) + 4), full.pixel(4, 4)) << "column " << column;
}

TEST_F(Strokes, ARightDragDotsDownItsColumnToTheEdgeFromBelowTheBoard) {
    ShowMain();
    // The stroke dots rows 14 and 15, then goes down to y 340 below the board, which dots on to
    // the last row, 19.
    Drag(Qt::RightButton, {CellCentre(5, 14), CellCentre(5, 15), {TileMiddle(5), 340}});
    EXPECT_EQ(Column(5, 12, 19), "--xxxxxx");
    // The stroke starts on a dot, so it only clears. Rows 16 to 13 are emptied, and the dots in
    // rows 17 to 19 stay.
    Drag(Qt::RightButton, {CellCentre(5, 16), CellCentre(5, 13)});
    EXPECT_EQ(Column(5, 12, 19), "-----xxx") << "a stroke that took a dot away takes dots away only";
}

TEST_F(Strokes, AMiddleDragChangesNothing) {
    ShowMain();
    const GameState before = Game();
    Drag(Qt::MiddleButton, {CellCentre(2, 2), CellCentre(9, 2)});
    EXPECT_EQ(Game().board, before.board);
}

TEST_F(Strokes, ShiftWithAnArrowGivesTheLatestKeyPressChangeUntilAnotherKeyIsUsed) {
    ShowMain();
    // The pointer puts the cursor on cell (0, 0), and Space fills it.
    PointAt(CellCentre(0, 0));
    QTest::mouseMove(puzzlemain->windowHandle(), CellCentre(0, 0));
    Key(Qt::Key_Space);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Row(0, 0, 4), "###--");
    Key(Qt::Key_Right);
    // A plain Right moves the cursor to column 3 without a change, so this Shift step is a stroke
    // of its own.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Row(0, 0, 4), "###-#");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(0, 0, 4), "###--") << "the step after another key is a stroke of its own";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Row(0, 0, 4), "-----");

    // The cursor sits on column 4. Down and X dot cell (4, 1), so the Shift+Left after them dots
    // column 3.
    Key(Qt::Key_Down);
    Key(Qt::Key_X);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Row(1, 0, 4), "---xx") << "the latest key press was a dot";
}

TEST_F(Strokes, TheCursorFollowsThePointerOnlyIntoAnotherCell) {
    ShowMain();
    const QPoint pointer = CellCentre(4, 4);
    PointAt(pointer);
    QTest::mouseMove(puzzlemain->windowHandle(), pointer);
    // The keys take the cursor six cells right, from column 4 to column 10, while the pointer
    // stays in column 4.
    for (int step = 0; step < 6; ++step) Key(Qt::Key_Right);
    ASSERT_EQ(puzzlemain->cursor(), (Cell{10, 4}));
    PointAt(pointer + QPoint(1, 0));
    QTest::mouseMove(puzzlemain->windowHandle(), pointer + QPoint(1, 0));
    EXPECT_EQ(puzzlemain->cursor(), (Cell{10, 4})) << "a nudge within the pointer's cell";
    EXPECT_TRUE(puzzlemain->cursorOutline->isVisible());
    EXPECT_EQ(puzzlemain->bov0->x(), TileStart(10)) << "the bars stay with the cursor";
    PointAt(CellCentre(5, 4));
    QTest::mouseMove(puzzlemain->windowHandle(), CellCentre(5, 4));
    EXPECT_EQ(puzzlemain->cursor(), (Cell{5, 4}));
    EXPECT_EQ(puzzlemain->bov0->x(), TileStart(5));
}

TEST_F(Strokes, ClueHelpCrossesOffProvenNumbersShowsContradictionsAndHighlightsTheCursorsLines) {
    ShowMain();
    ASSERT_FALSE(Ui().settings.clueHelpOn) << "off at every start";
    FillRow17();
    const QImage plain = Grab(puzzlemain);
    // ClueLabel("zyk", 17, 1) is the clue of the row FillRow17 filled.
    const ClueLabelRef twenty = ClueLabel("zyk", 17, 1);
    ASSERT_EQ(twenty.text(), QStringLiteral("20"));
    EXPECT_GT(InkOf(plain, twenty, qRgb(0, 0, 0)), 0) << "unticked, the clue reads as ever";
    EXPECT_FALSE(puzzlemain->rowClueBand->isVisible());

    Key(Qt::Key_C);
    EXPECT_TRUE(Ui().settings.clueHelpOn);
    // Row 2 ("3 1"): a wrong fill at its left end that no arrangement fits.
    Press(Qt::LeftButton, CellCentre(0, 1));
    Press(Qt::LeftButton, CellCentre(1, 1));
    Press(Qt::LeftButton, CellCentre(2, 1));
    Press(Qt::LeftButton, CellCentre(3, 1));
    Press(Qt::LeftButton, CellCentre(4, 1));
    const QImage help = Grab(puzzlemain);
    EXPECT_EQ(InkOf(help, twenty, qRgb(0, 0, 0)), 0) << "the done 20 is no longer black";
    EXPECT_GT(InkOf(help, twenty, qRgb(0x9D, 0x99, 0xBE)), 0) << "but pale";
    EXPECT_GT(InkOf(help, ClueLabel("zyk", 2, 1), qRgb(0xE0, 0x6A, 0x00)), 0) << "row 2 no arrangement fits";
    EXPECT_GT(InkOf(help, ClueLabel("zyk", 3, 1), qRgb(0, 0, 0)), 0) << "an untouched row stays plain";
    // The cursor's lines: row 2 and column 5 after the last press.
    EXPECT_TRUE(puzzlemain->rowClueBand->isVisible());
    // The bands sit on the cursor's row and column, taken from the tile starts of row index 1 and
    // column index 4.
    EXPECT_EQ(puzzlemain->rowClueBand->geometry().top(), TileStart(1));
    EXPECT_EQ(puzzlemain->columnClueBand->geometry().left(), TileStart(4));
    Key(Qt::Key_Down);
    EXPECT_EQ(puzzlemain->rowClueBand->geometry().top(), TileStart(2));

    // Cancel keeps the setting as it stood at the opening; OK takes the box's change, and the clues follow at the
    // next paint.
    WhenShown(settings, [this] {
        settings->CheckBoxclues()->setChecked(false);
        settings->knop_cancelClick();
    });
    puzzlemain->knopsettingsClick();
    EXPECT_TRUE(Ui().settings.clueHelpOn);
    WhenShown(settings, [this] {
        settings->CheckBoxclues()->setChecked(false);
        settings->knop_okClick();
    });
    puzzlemain->knopsettingsClick();
    // With clue help off, the done 20 is drawn black again, the contradiction colour is gone, and
    // the row band is hidden.
    const QImage off = Grab(puzzlemain);
    EXPECT_GT(InkOf(off, twenty, qRgb(0, 0, 0)), 0);
    EXPECT_EQ(InkOf(off, ClueLabel("zyk", 2, 1), qRgb(0xE0, 0x6A, 0x00)), 0);
    EXPECT_FALSE(puzzlemain->rowClueBand->isVisible());
}

TEST_F(Strokes, ClueHelpFollowsTheColumnsThatAStrokeAndItsUndoChange) {
    ShowMain();
    Key(Qt::Key_C);
    // The C key's change shows in the settings window's clue box.
    ASSERT_TRUE(settings->CheckBoxclues()->isChecked());
    const QRgb contradicted = qRgb(0xE0, 0x6A, 0x00);
    const ClueLabelRef four = ClueLabel("bov", 1, 1);
    ASSERT_EQ(four.text(), QStringLiteral("4")) << "column 1 of \"Harrow field\" is 1 1 1 4";

    // Six filled cells in a row down column 1, which no arrangement of its runs fits.
    Drag(Qt::LeftButton, {CellCentre(0, 7), CellCentre(0, 12)});
    ASSERT_EQ(Column(0, 6, 13), "-######-");
    const QImage help = Grab(puzzlemain);
    EXPECT_GT(InkOf(help, four, contradicted), 0) << "column 1 no arrangement fits";
    EXPECT_EQ(InkOf(help, four, qRgb(0, 0, 0)), 0);
    EXPECT_GT(InkOf(help, ClueLabel("bov", 2, 1), qRgb(0, 0, 0)), 0) << "an untouched column stays plain";

    // One undo clears all six cells, so the stroke counts as one.
    Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Column(0, 6, 13), "--------");
    const QImage undone = Grab(puzzlemain);
    EXPECT_EQ(InkOf(undone, four, contradicted), 0) << "the undo's column is read again";
    EXPECT_GT(InkOf(undone, four, qRgb(0, 0, 0)), 0);
}

}  // namespace
}  // namespace korv::test
