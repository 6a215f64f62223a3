// The keyboard: the board's cursor, presses by key, undo and redo on the main window, the keys of the other
// windows, and the names that a screen reader reads.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include "game/BuiltInPictures.h"
#include "game/Catalogue.h"
#include "game/Cues.h"
#include "tests/WaitBound.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

using Cues = std::vector<std::string>;

// The cursor outline's colour, compared pixel for pixel in window shots.
const QRgb kOutlineRed = qRgb(0xF8, 0x04, 0x04);

// The shows and hides a control is told of, as a blinking outline gets them.
struct ShowsAndHides : QObject {
    int shows = 0;
    int hides = 0;
    // Counts show and hide events and returns false, so every event still reaches the outline.
    bool eventFilter(QObject*, QEvent* event) override {
        shows += event->type() == QEvent::Show;
        hides += event->type() == QEvent::Hide;
        return false;
    }
};

class Keyboard : public GameWindows {
protected:
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(puzzlemain->windowHandle(), key, modifiers);
    }
    // Sends to a dialog's own window handle, for keys meant for that window rather than the main
    // one.
    static void KeyOn(QWidget* window, Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }

    static CellState CellAt(Cell cell) { return Game().board[std::size_t(CellIndex(cell.column, cell.row))]; }

    // The cursor's column and row, plus both bars that follow it: zyk0 stays at x 94 and moves
    // with the row, bov0 stays at y 94 and moves with the column.
    void ExpectCursorAt(Cell cell) {
        EXPECT_EQ(puzzlemain->cursor().column, cell.column);
        EXPECT_EQ(puzzlemain->cursor().row, cell.row);
        EXPECT_EQ(puzzlemain->zyk0->pos(), QPoint(94, TileStart(cell.row)));
        EXPECT_EQ(puzzlemain->bov0->pos(), QPoint(TileStart(cell.column), 94));
    }

    // The outline's ring pixels that are not its red, in a shot of the window.
    static int RingPixelsNotRed(const QImage& shot, Cell cell) {
        // The ring is the square one pixel outside the tile, kTileSide + 2 on a side; the far
        // edges at offset 11 match the 12-pixel outline geometry. Corners are counted twice, so a
        // ring with no red at all gives 4 * (kTileSide + 2).
        const int left = TileStart(cell.column) - 1;
        const int top = TileStart(cell.row) - 1;
        int wrong = 0;
        for (int i = 0; i < kTileSide + 2; ++i)
            for (const QPoint p : {QPoint(left + i, top), QPoint(left + i, top + 11), QPoint(left, top + i),
                                   QPoint(left + 11, top + i)})
                wrong += shot.pixel(p) != kOutlineRed;
        return wrong;
    }

    // A board of two marks: a fill at (2, 3) and a dot at (4, 5), made with the mouse.
    void MarkTwoCells() {
        // A left press fills, a right press dots; both also move the cursor to the pressed cell.
        Press(Qt::LeftButton, CellCentre(2, 3));
        Press(Qt::RightButton, CellCentre(4, 5));
    }

    // Every mark in `filled` but the last, so that the last one finishes the picture.
    std::vector<Cell> AllButOnePictureCell() {
        std::vector<Cell> filled;
        for (int column = 0; column < kBoardSide; ++column)
            for (int row = 0; row < kBoardSide; ++row)
                if (Game().solution[std::size_t(CellIndex(column, row))] == 1) filled.push_back({column, row});
        // Written as i + 1 < size so that an empty list gives no presses instead of an unsigned
        // wrap. The full list is returned, so the caller can still find the cell left unpressed.
        for (std::size_t i = 0; i + 1 < filled.size(); ++i)
            Press(Qt::LeftButton, CellCentre(filled[i].column, filled[i].row));
        return filled;
    }
};

TEST_F(Keyboard, TheMainWindowHasTheKeyboardWhenItOpens) {
    ShowMain();
    ASSERT_TRUE(QTest::qWaitForWindowActive(puzzlemain));
    // The board holds it, so that a screen reader's focus is its cursor cell; the window takes the keys.
    EXPECT_EQ(QApplication::focusWidget(), puzzlemain->PaintBox1);
    EXPECT_TRUE(puzzlemain->hasFocus());
    EXPECT_EQ(puzzlemain->cursor().column, 0);
    EXPECT_EQ(puzzlemain->cursor().row, 0);
}

// Arrows move one cell and stop at the edges. End and Home go to the last and first column,
// PageDown and PageUp to the last and first row. The board's surface, the game and the cues must
// stay unchanged.
TEST_F(Keyboard, CursorKeysMoveTheBarsAndTheOutlineOneCellOrToAnEndWithoutWrappingAndChangeNoTile) {
    struct Step {
        Qt::Key key;
        Cell after;
    };
    const Step steps[] = {
        {Qt::Key_Right, {1, 0}},    {Qt::Key_Down, {1, 1}},     {Qt::Key_Down, {1, 2}},  {Qt::Key_End, {19, 2}},
        {Qt::Key_Right, {19, 2}},   {Qt::Key_PageDown, {19, 19}}, {Qt::Key_Down, {19, 19}}, {Qt::Key_Home, {0, 19}},
        {Qt::Key_Left, {0, 19}},    {Qt::Key_PageUp, {0, 0}},   {Qt::Key_Up, {0, 0}},    {Qt::Key_Left, {0, 0}},
    };
    ShowMain();
    MarkTwoCells();
    // The pointer moves the cursor back to (0, 0) after the marks, and the short wait lets that
    // move arrive before the keys.
    PointAt(CellCentre(0, 0));
    QTest::qWait(20);
    // The surface is taken before any key, so the final comparison shows that the keys repainted
    // no tile.
    const QImage surface = puzzlemain->PaintBox1->surface();
    const GameState before = Game();
    EXPECT_FALSE(puzzlemain->cursorOutline->isVisible()) << "no outline before the first key";
    cues.asked.clear();
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << " to " << step.after.column << "," << step.after.row);
        Key(step.key);
        ExpectCursorAt(step.after);
        EXPECT_EQ(RingPixelsNotRed(Grab(puzzlemain), step.after), 0);
    }
    EXPECT_EQ(puzzlemain->PaintBox1->surface(), surface);
    EXPECT_EQ(Game().board, before.board);
    EXPECT_EQ(cues.asked, Cues{});
}

TEST_F(Keyboard, PressKeysActOnTheCursorsCellAsTheMouseButtonsDo) {
    struct Step {
        Qt::Key key;
        CellState after;
        const char* cue;
    };
    // Space, Return and Enter act as the left button, X and Period as the right. From an empty
    // cell the steps go Full, Empty, Dot, Full, Dot, Empty, so every change between states is
    // tried.
    const Step steps[] = {
        {Qt::Key_Space, Full, "snd01"}, {Qt::Key_Return, Empty, "snd01"}, {Qt::Key_X, Dot, "snd02"},
        {Qt::Key_Enter, Full, "snd01"}, {Qt::Key_Period, Dot, "snd02"},  {Qt::Key_Period, Empty, "snd02"},
    };
    ShowMain();
    // The cell's picture value decides the counters; the keys work on a cell of each kind.
    for (const Cell cell : {Cell{0, 0}, Cell{9, 9}}) {
        PointAt(CellCentre(cell.column, cell.row));
        QTest::qWait(20);
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "cell " << cell.column << "," << cell.row << " key " << step.key);
            const GameState before = Game();
            cues.asked.clear();
            Key(step.key);
            EXPECT_EQ(CellAt(cell), step.after);
            EXPECT_EQ(cues.asked, Cues{step.cue});

            // The mouse, on a twin of the game, gives the same cell and counters.
            GameState twin = before;
            std::swap(Game(), twin);
            const QPoint centre = CellCentre(cell.column, cell.row);
            Press(step.cue == std::string("snd01") ? Qt::LeftButton : Qt::RightButton, centre);
            std::swap(Game(), twin);
            EXPECT_EQ(twin.board, Game().board);
            EXPECT_EQ(twin.correctMarks, Game().correctMarks);
            EXPECT_EQ(twin.wrongMarks, Game().wrongMarks);
            // The pixel at (5, 5) inside the cell's tile must be the same pixel as in the tile
            // image for its state: vol, punt or leeg.
            EXPECT_EQ(puzzlemain->PaintBox1->surface().pixel(TileOffset(cell.column) + 5, TileOffset(cell.row) + 5),
                      (step.after == Full ? puzzlemain->vol : step.after == Dot ? puzzlemain->punt : puzzlemain->leeg)
                          ->pixels()
                          .pixel(5, 5));
        }
    }
}

TEST_F(Keyboard, ThePointerMovesTheCursorAndTakesTheOutlineAway) {
    // After a key shows the outline, a pointer move hides it and moves the cursor. The next key
    // shows it again as a 12-pixel box one pixel around the tile.
    ShowMain();
    Key(Qt::Key_Right);
    ui::Outline* outline = puzzlemain->cursorOutline;
    EXPECT_TRUE(outline->isVisible());
    PointAt(CellCentre(5, 6));
    QTest::qWait(20);
    EXPECT_FALSE(outline->isVisible());
    ExpectCursorAt({5, 6});
    Key(Qt::Key_Right);
    ExpectCursorAt({6, 6});
    EXPECT_TRUE(outline->isVisible());
    EXPECT_EQ(outline->geometry(), QRect(TileStart(6) - 1, TileStart(6) - 1, 12, 12));
    // A press with the mouse takes it away too, and presses the cell under the pointer.
    Press(Qt::LeftButton, CellCentre(8, 2));
    EXPECT_FALSE(outline->isVisible());
    // The press at (8, 2) filled that cell and moved the cursor there, so Space empties it again.
    Key(Qt::Key_Space);
    EXPECT_EQ(CellAt({8, 2}), Empty) << "the key presses the cell that the mouse pressed";
}

TEST_F(Keyboard, UndoAndRedoRestoreCellsCountersAndTilesWithTheCuesOfThePresses) {
    ShowMain();
    const GameState empty = Game();
    MarkTwoCells();
    const GameState marked = Game();
    PointAt(CellCentre(2, 3));
    QTest::qWait(20);
    Key(Qt::Key_X);  // the fill at (2, 3) becomes a dot
    const GameState dotted = Game();
    const QImage dottedSurface = puzzlemain->PaintBox1->surface();
    cues.asked.clear();

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const GameState* after;
        Cues cues;
    };
    // The first three Ctrl+Z take back the X, the dot and the fill in turn; a fourth finds nothing
    // and gives no cue. Ctrl+Y and Ctrl+Shift+Z are both redo: they bring back the fill, the dot,
    // then the X, and one redo too many is silent.
    const Step steps[] = {
        {Qt::Key_Z, Qt::ControlModifier, &marked, {"snd02"}},
        {Qt::Key_Z, Qt::ControlModifier, nullptr, {"snd02"}},  // the mouse's dot at (4, 5) taken back
        {Qt::Key_Z, Qt::ControlModifier, &empty, {"snd01"}},
        {Qt::Key_Z, Qt::ControlModifier, &empty, {}},
        {Qt::Key_Y, Qt::ControlModifier, nullptr, {"snd01"}},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, &marked, {"snd02"}},
        {Qt::Key_Y, Qt::ControlModifier, &dotted, {"snd02"}},
        {Qt::Key_Y, Qt::ControlModifier, &dotted, {}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        cues.asked.clear();
        Key(steps[i].key, steps[i].modifiers);
        EXPECT_EQ(cues.asked, steps[i].cues);
        // Steps without a state to match check only their cues.
        if (steps[i].after == nullptr) continue;
        EXPECT_EQ(Game().board, steps[i].after->board);
        EXPECT_EQ(Game().correctMarks, steps[i].after->correctMarks);
        EXPECT_EQ(Game().wrongMarks, steps[i].after->wrongMarks);
        EXPECT_EQ(Game().targetMarks, steps[i].after->targetMarks);
    }
    // After every redo, the tiles match those before the first undo.
    EXPECT_EQ(puzzlemain->PaintBox1->surface(), dottedSurface);

    // A new game empties the history.
    Ui().settings.title = "Quill parade";
    puzzlemain->FormPaint();
    cues.asked.clear();
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cues.asked, Cues{});
    EXPECT_EQ(Game().board, empty.board);
}

TEST_F(Keyboard, AKeyThatFinishesThePictureShowsTheWinWindowAndEachOfItsKeysClosesIt) {
    ShowMain();
    const std::vector<Cell> filled = AllButOnePictureCell();
    PointAt(CellCentre(filled.back().column, filled.back().row));
    QTest::qWait(20);
    int shown = 0;
    // Each closing key gets its own win. From the second round on, the last cell is already full,
    // so the first Space empties it and the second fills it and finishes the picture again.
    for (const Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(testing::Message() << "closed by " << closing);
        // Space clears the last cell and fills it again. (A key with a modifier would run the timer of
        // WhenShown at the modifier's own press, before the key itself.)
        if (shown > 0) Key(Qt::Key_Space);
        cues.asked.clear();
        WhenShown(winst2, [&] {
            ++shown;
            // At the win, the fill's cue must be followed by snd07.
            EXPECT_EQ(cues.asked, (Cues{"snd01", "snd07"}));
            KeyOn(winst2, closing);
        });
        Key(Qt::Key_Space);
        EXPECT_FALSE(winst2->isVisible());
        EXPECT_EQ(Game().correctMarks, Game().targetMarks);
    }
    // Four rounds, one for each closing key, each showing the win window exactly once.
    EXPECT_EQ(shown, 4);
}

TEST_F(Keyboard, EscapeIsCancelAndEnterIsOkInTheSettingsWindow) {
    struct Case {
        const char* name;
        Qt::Key key;
        Cues cues;  // from the opening click through the paint after closing
        const char* chooserAfter;
        bool tickedAfter;
    };
    const Case cases[] = {
        {"Escape", Qt::Key_Escape, {"snd01", "snd06"}, "Harrow field", true},
        {"Enter", Qt::Key_Return, {"snd01"}, "Quill parade", false},
        {"keypad Enter", Qt::Key_Enter, {"snd01"}, "Quill parade", false},
    };
    // Fresh windows for each case, because Enter commits the chooser and the box, which would
    // change the next case's starting settings.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ShowMain();
        cues.asked.clear();
        WhenShown(settings, [&] {
            // Index 1 of the chooser is expected to be "Quill parade" once committed; Escape must
            // leave the title "Harrow field" and the sound ticked.
            settings->ComboBox1()->setCurrentIndex(1);
            QTest::mouseClick(settings->windowHandle(), Qt::LeftButton, {}, {215, 84});  // untick
            // The key goes through the chooser's edit field, which must hand it on.
            settings->ComboBox1()->setFocus();
            EXPECT_EQ(QApplication::focusWidget(), settings->ComboBox1());
            KeyOn(settings, c.key);
        });
        // This click opens the settings window; the hook above runs inside it.
        QTest::mouseClick(puzzlemain->windowHandle(), Qt::LeftButton, {}, {96 + 34, 320 + 9});
        EXPECT_FALSE(settings->isVisible());
        EXPECT_EQ(cues.asked, c.cues);
        // What OK committed, or Cancel left as it was; the controls show it again at the next opening.
        EXPECT_EQ(Ui().settings.title, c.chooserAfter);
        EXPECT_EQ(Ui().settings.soundOn, c.tickedAfter);
    }
}

TEST_F(Keyboard, EscapeAndEnterCloseTheInfoWindowAsOkDoes) {
    ShowMain();
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        cues.asked.clear();
        // Each closing key must act as OK, giving the opening button's cue and then OK's.
        WhenShown(info2, [&] { KeyOn(info2, key); });
        QTest::mouseClick(puzzlemain->windowHandle(), Qt::LeftButton, {}, {172 + 34, 320 + 9});
        EXPECT_FALSE(info2->isVisible());
        EXPECT_EQ(cues.asked, (Cues{"snd01", "snd01"}));
    }
}

TEST_F(Keyboard, F1CtrlCommaAndCtrlQAreTheInfoSettingsAndQuitButtons) {
    ShowMain();
    cues.asked.clear();
    WhenShown(info2, [&] { KeyOn(info2, Qt::Key_Escape); });
    Key(Qt::Key_F1);
    EXPECT_FALSE(info2->isVisible());
    EXPECT_EQ(cues.asked, (Cues{"snd01", "snd01"})) << "the button's cue, then OK's";
    cues.asked.clear();
    WhenShown(settings, [&] { KeyOn(settings, Qt::Key_Escape); });
    // Straight to the window: through the window system, the timer of WhenShown would run at Ctrl's own press.
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, Qt::ControlModifier);
    QApplication::sendEvent(puzzlemain, &comma);
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(cues.asked, (Cues{"snd01", "snd01"}));
    cues.asked.clear();
    // Ctrl+Q must hide the main window, with the cue of one button press.
    Key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(puzzlemain->isVisible()) << "closed, as Quit closes it";
    EXPECT_EQ(cues.asked, Cues{"snd01"});
}

TEST_F(Keyboard, HPointsAtAWrongMarkInTheErrorColourAndASecondHTakesItBack) {
    ShowMain();
    Cell blank{0, 0};
    while (Game().solution[std::size_t(CellIndex(blank.column, blank.row))] != 0) ++blank.column;
    Press(Qt::LeftButton, CellCentre(blank.column, blank.row));
    const std::array<CellState, kCellCount> wrongBoard = Game().board;
    cues.asked.clear();
    ShowsAndHides blinks;
    puzzlemain->cursorOutline->installEventFilter(&blinks);
    // The first H moves the cursor to the wrong mark and makes the outline blink, without changing
    // the board or giving a cue.
    Key(Qt::Key_H);
    ExpectCursorAt(blank);
    EXPECT_TRUE(Game().board == wrongBoard) << "the first H only shows the wrong mark";
    EXPECT_EQ(cues.asked, Cues{});
    // Shown, then about a second of blinking: four times hidden and shown again, at the pace the timer gets.
    ASSERT_TRUE(QTest::qWaitFor([&] { return blinks.hides == 4 && blinks.shows == 5; }, kWaitBoundMs))
        << blinks.shows << " shows, " << blinks.hides << " hides";
    ASSERT_TRUE(puzzlemain->cursorOutline->isVisible()) << "the blinking ends with the outline shown";
    // Every ring pixel differs from the cursor's red: 4 * (kTileSide + 2) with the corners counted
    // twice.
    EXPECT_EQ(RingPixelsNotRed(Grab(puzzlemain), blank), 4 * (kTileSide + 2)) << "none of the ring in the cursor's red";
    const QRgb ring = Grab(puzzlemain).pixel(TileStart(blank.column) - 1, TileStart(blank.row) - 1);
    // Limits wide enough to accept shades of orange while still ruling out the cursor's red, whose
    // green is 0x04.
    EXPECT_GT(qRed(ring), 180);
    EXPECT_GT(qGreen(ring), 60) << "orange, apart from the cursor's red";

    Key(Qt::Key_H);
    EXPECT_EQ(CellAt(blank), Empty) << "the second H takes the wrong mark back";
    EXPECT_EQ(cues.asked, Cues{"snd01"});
    EXPECT_EQ(Game().wrongMarks, 0);
    EXPECT_EQ(RingPixelsNotRed(Grab(puzzlemain), blank), 0) << "the cursor's own red again";
}

TEST_F(Keyboard, CtrlNStartsANewPictureOfTheFamilyInPlayAsTheChooserWould) {
    ShowMain();
    MarkTwoCells();
    cues.asked.clear();
    // Ctrl+N starts a "Random" picture numbered in its title, clears the marks, and gives the
    // new-game cue; a second Ctrl+N must give a different number.
    Key(Qt::Key_N, Qt::ControlModifier);
    const QString title = QString::fromStdString(Ui().settings.title);
    EXPECT_TRUE(title.startsWith(QStringLiteral("Random "))) << title.toStdString();
    EXPECT_EQ(Game().currentPuzzle, title.toStdString());
    EXPECT_EQ(puzzlemain->Label15->text(), title);
    EXPECT_EQ(cues.asked, Cues{kNewGameCue});
    EXPECT_EQ(Game().correctMarks + Game().wrongMarks, 0);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(QString::fromStdString(Ui().settings.title), title) << "each Ctrl+N a new number";

    // A graded picture in play gives one of its grade; a typed title that names none leaves the family in play.
    for (const auto& [inPlay, family] : {std::pair{"Easy 3", PictureFamily::Easy}, {"Medium 3", PictureFamily::Medium},
                                         {"Hard 3", PictureFamily::Hard}, {"Expert 3", PictureFamily::Expert},
                                         {"Expert 0", PictureFamily::Expert}, {"Quill parade", PictureFamily::Random}}) {
        // Each title in play is started by repaint, then Ctrl+N must give a numbered title of the
        // expected family, with a number no higher than the last ready one and a solution equal to
        // that title's picture.
        Ui().settings.title = inPlay;
        puzzlemain->FormPaint();
        Key(Qt::Key_N, Qt::ControlModifier);
        const std::string next = Ui().settings.title;
        const std::optional<NumberedTitle> numbered = ReadNumberedTitle(next);
        ASSERT_TRUE(numbered.has_value()) << inPlay << " gave " << next;
        EXPECT_EQ(numbered->family, family) << inPlay << " gave " << next;
        EXPECT_LE(numbered->number, LastReadyNumber(family)) << next;
        EXPECT_EQ(Game().currentPuzzle, next);
        EXPECT_EQ(Game().solution, *PictureOfTitle(next)) << next;
    }
}

TEST_F(Keyboard, EveryButtonAndClickAreaHasANameAndADescriptionForScreenReaders) {
    struct Named {
        QWidget* control;
        const char* name;
    };
    // Controls of the info window are found by their object names; a name that is not found gives
    // null, which the ASSERT below reports.
    const auto child = [](QWidget* window, const char* objectName) {
        return window->findChild<QWidget*>(QString::fromLatin1(objectName));
    };
    const Named controls[] = {
        {puzzlemain->knopsettings, "Settings"}, {puzzlemain->knopinfo, "Info"},
        {puzzlemain->knopquit, "Quit"},         {puzzlemain->PaintBox1, "Board"},
        {settings->knop_ok, "OK"},              {settings->knop_cancel, "Cancel"},
        {child(info2, "knopok"), "OK"},         {child(info2, "knopupx"), "Scroll up"},
        {child(info2, "knopdownx"), "Scroll down"}, {child(info2, "link1"), "Home page"},
        {child(info2, "link2"), "Feedback"},    {winst2->bg, "Close"},
    };
    for (const Named& named : controls) {
        SCOPED_TRACE(named.name);
        ASSERT_NE(named.control, nullptr);
        // A missing interface would make the text checks meaningless, so it stops the case. The
        // name must match exactly, and any description will do as long as it is not empty.
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(named.control);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(named.name));
        EXPECT_FALSE(reader->text(QAccessible::Description).isEmpty());
    }
}

}  // namespace
}  // namespace korv::test
