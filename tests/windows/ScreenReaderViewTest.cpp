// What a screen reader finds in the windows, read through the toolkit's accessibility views as its bridge reads
// them: roles, names and children of the windows, the board as a table with its headers and focus, the help text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAccessible>

#include "game/StoredTexts.h"
#include "tests/game/ReadableText.h"
#include "tests/windows/GameWindows.h"
#include "windows/reading/BoardReading.h"

namespace korv::test {
namespace {

// Returns the toolkit's accessibility view for an object, as a screen reader's bridge would get
// it.
QAccessibleInterface* ViewOf(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// Returns the Name text, which is what a reader announces for the view.
std::string Name(const QAccessibleInterface* view) { return view->text(QAccessible::Name).toStdString(); }

// Holds a child's role and name. The defaulted == lets whole child lists be compared at once.
struct Child {
    QAccessible::Role role;
    std::string name;
    bool operator==(const Child&) const = default;
};

// Lists a view's children in index order. For each child it also checks that indexOfChild gives
// back the same index, which a bridge relies on to walk the tree both ways.
std::vector<Child> ChildrenOf(QAccessibleInterface* view) {
    std::vector<Child> children;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface* child = view->child(i);
        children.push_back({child->role(), Name(child)});
        EXPECT_EQ(view->indexOfChild(child), i);
    }
    return children;
}

// Lets gtest print a Child in failure messages as role and quoted name.
void PrintTo(const Child& child, std::ostream* out) { *out << "{" << child.role << ", \"" << child.name << "\"}"; }

using ScreenReaderViews = GameWindows;

// Each window's children must be exactly these, in this order, with nothing else exposed. The main
// window shows the title, board, three buttons and a status bar.
TEST_F(ScreenReaderViews, EachWindowListsOnlyTheControlsThatMatterWithTheirRolesAndNames) {
    ShowMain();
    QAccessibleInterface* main = ViewOf(puzzlemain);
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(Name(main), "Brannock's Korvanite puzzle");
    EXPECT_EQ(ChildrenOf(main), (std::vector<Child>{{QAccessible::StaticText, "Harrow field"},
                                                    {QAccessible::Pane, "Board"},
                                                    {QAccessible::Button, "Settings"},
                                                    {QAccessible::Button, "Info"},
                                                    {QAccessible::Button, "Quit"},
                                                    {QAccessible::StatusBar, "Messages"}}));
    // The settings view is taken without opening the dialog, so its accessibility tree is there
    // from the start.
    QAccessibleInterface* settingsView = ViewOf(settings);
    EXPECT_EQ(settingsView->role(), QAccessible::Dialog);
    // On Linux the chooser's name is its text; "Puzzle:" labels it, as its buddy.
    const auto labels = ViewOf(settings->ComboBox1())->relations(QAccessible::Label);
    // The chooser must have exactly one label relation.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(Name(labels[0].first), "Puzzle:");
    EXPECT_EQ(ChildrenOf(settingsView), (std::vector<Child>{{QAccessible::ComboBox, "Harrow field"},
                                                            {QAccessible::CheckBox, "Sound ON"},
                                                            {QAccessible::CheckBox, "Cross off clues"},
                                                            {QAccessible::Button, "Cancel"},
                                                            {QAccessible::Button, "OK"}}));
    QAccessibleInterface* winView = ViewOf(winst2);
    EXPECT_EQ(winView->role(), QAccessible::Dialog);
    EXPECT_EQ(Name(winView), "Yeah !");
    EXPECT_EQ(ChildrenOf(winView), (std::vector<Child>{{QAccessible::Button, "Close"}}));
    // Of the info window's 11 children, only the first one and indices 6 to 8 are checked by role
    // and name.
    QAccessibleInterface* infoView = ViewOf(info2);
    EXPECT_EQ(infoView->role(), QAccessible::Dialog);
    const std::vector<Child> infoChildren = ChildrenOf(infoView);
    ASSERT_EQ(infoChildren.size(), 11u);
    EXPECT_EQ(infoChildren[0], (Child{QAccessible::EditableText, "Help"}));
    EXPECT_EQ(infoChildren[6], (Child{QAccessible::Pane, "Example"}));
    EXPECT_EQ(infoChildren[7], (Child{QAccessible::Link, "Home page"}));
    EXPECT_EQ(infoChildren[8], (Child{QAccessible::Link, "Feedback"}));
    // Child 7's Description is checked against a fixed address.
    EXPECT_EQ(infoView->child(7)->text(QAccessible::Description).toStdString(), "https://www.korvanite.org");
}

// The board is read as a 20 × 20 table whose 400 cell children are in row order. Each cell carries
// its state and place, and its row and column clues as headers.
TEST_F(ScreenReaderViews, TheBoardIsAPaneOfTableCellsWithTheCluesAsHeadersAndTheCursorAsFocus) {
    ShowMain();
    QAccessibleInterface* board = ViewOf(puzzlemain->PaintBox1);
    QAccessibleTableInterface* table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->columnCount(), 20);
    // The board's cell views are its children, one per cell.
    EXPECT_EQ(board->childCount(), 400);
    // Left then right presses make (2, 0) filled and (3, 0) dotted, which the first two cases read
    // back.
    Press(Qt::LeftButton, CellCentre(2, 0));
    Press(Qt::RightButton, CellCentre(3, 0));
    struct CellCase {
        int row, column;
        std::string name, rowHeader, columnHeader;
    };
    // Harrow field: row 1 is 1 1 1 1 1; columns 3 and 4 are 5 4 2 and 7 1 3.
    const std::vector<CellCase> cases = {
        {0, 2, "filled, row 1, column 3", "1 1 1 1 1", "5 4 2"},
        {0, 3, "dot, row 1, column 4", "1 1 1 1 1", "7 1 3"},
        {19, 19, "empty, row 20, column 20", "2 2 2 2", "3 3 2"},
    };
    for (const CellCase& c : cases) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        // cellAt must hand back the same view for the same cell each time.
        EXPECT_EQ(table->cellAt(c.row, c.column), cell) << "the same view every time";
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(Name(cell), c.name);
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
        EXPECT_EQ(Name(place->rowHeaderCells().value(0)), c.rowHeader);
        EXPECT_EQ(Name(place->columnHeaderCells().value(0)), c.columnHeader);
        // Child index is row × 20 + column, so cell (19, 19) is child 399.
        EXPECT_EQ(board->indexOfChild(cell), c.row * 20 + c.column);
        EXPECT_EQ(cell->parent(), board);
    }
    // The cursor is the focus: the last press's cell, then where the keys take it.
    QAccessibleInterface* focused = board->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->state().focused);
    // The last press was on (3, 0), so focus is on that dotted cell.
    EXPECT_EQ(Name(focused), "dot, row 1, column 4");
    // The down key moves the cursor to row 2, and the old focus cell loses its focused state.
    QTest::keyClick(puzzlemain->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(Name(board->focusChild()), "empty, row 2, column 4");
    EXPECT_FALSE(table->cellAt(0, 3)->state().focused);
}

// The focused cell announces only the parts of its place that changed since the previous focus.
// Other cells read their whole place.
TEST_F(ScreenReaderViews, TheFocusCellReachedAlongALineSaysOnlyThePlaceThatChanged) {
    ShowMain();
    struct MoveCase {
        Cell from, to;
        std::string focusWords;
    };
    const std::vector<MoveCase> cases = {
        {{0, 0}, {1, 0}, "empty, column 2"},
        {{1, 0}, {1, 19}, "empty, row 20"},
        {{1, 19}, {0, 0}, "empty, row 1, column 1"},
    };
    // Cell braces list the column first, as the expected words show: {1, 0} is column 2 of row 1.
    Cell cursor{0, 0};
    // The reading is built over the cursor variable, which is changed before each focusMoved call.
    // The old place is passed in as the argument.
    BoardReading reading(cursor);
    for (const MoveCase& c : cases) {
        cursor = c.to;
        reading.focusMoved(c.from);
        EXPECT_EQ(reading.cellWords(c.to.row, c.to.column).toStdString(), c.focusWords);
        // Any other cell, as flat review reads it, keeps its whole place.
        EXPECT_EQ(reading.cellWords(5, 6).toStdString(), "empty, row 6, column 7");
    }
    // The cursor moved along row 1 from column 4 to 5, yet the full place is expected because
    // focusEntered comes after focusMoved.
    cursor = {4, 0};
    reading.focusMoved({3, 0});
    reading.focusEntered();
    EXPECT_EQ(reading.cellWords(0, 4).toStdString(), "empty, row 1, column 5") << "the keyboard came back from a window";
}

// A row header gains the clue check's verdict after the C key. A fully filled line reads as
// crossed off.
TEST_F(ScreenReaderViews, ClueHelpIsReadInTheHeaders) {
    ShowMain();
    QAccessibleTableInterface* table = ViewOf(puzzlemain->PaintBox1)->tableInterface();
    // Reads the header name of a row through its first cell.
    const auto rowHeader = [&](int row) { return Name(table->cellAt(row, 0)->tableCellInterface()->rowHeaderCells()[0]); };
    // Row 2 is 3 1: five filled cells fit no arrangement of it.
    for (int column = 0; column < 5; ++column) Press(Qt::LeftButton, CellCentre(column, 1));
    EXPECT_EQ(rowHeader(1), "3 1");
    QTest::keyClick(puzzlemain->windowHandle(), Qt::Key_C);
    EXPECT_EQ(rowHeader(1), "3 1; does not fit");
    // Row 17 is a run of 20.
    for (int column = 0; column < 20; ++column) Press(Qt::LeftButton, CellCentre(column, 16));
    EXPECT_EQ(rowHeader(16), "20 crossed off");
}

TEST_F(ScreenReaderViews, TheHelpIsOneTextOfAllItsLinesWhateverTheScrollerShows) {
    // Reads the help text from the info window's first child without showing any window.
    QAccessibleInterface* help = ViewOf(info2)->child(0);
    QAccessibleTextInterface* text = help->textInterface();
    ASSERT_NE(text, nullptr);
    std::string expected;
    // The help's text is all of InfoLines made readable and joined with newlines. The pop_back
    // drops the newline after the last line.
    for (const std::string_view line : InfoLines) expected += ReadableText(line) + "\n";
    expected.pop_back();
    EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), expected);
    int start = 0;
    int end = 0;
    // The second line starts one past the first line's length, because of the newline between
    // them.
    const int secondLine = static_cast<int>(ReadableText(InfoLines[0]).size()) + 1;
    // Asking for the line at an offset 3 characters into the second line must give that whole line
    // and set start to its first offset.
    EXPECT_EQ(text->textAtOffset(secondLine + 3, QAccessible::LineBoundary, &start, &end).trimmed().toStdString(),
              ReadableText(InfoLines[1]));
    EXPECT_EQ(start, secondLine);
}

}  // namespace
}  // namespace korv::test
