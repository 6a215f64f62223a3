// Main window: layout, the paint cycle, board drawing, presses, guide bars, winning and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QSet>

#include "game/BuiltInPictures.h"
#include "game/Catalogue.h"
#include "game/Clues.h"
#include "game/PictureGenerator.h"
#include "tests/windows/GameWindows.h"

namespace korv::test {
namespace {

using Cues = std::vector<std::string>;

// Fixture for the main window's tests. Its helpers compare what the window drew against the tile
// pictures and the background picture, pixel by pixel, and read the clue labels back as text.
class MainWindow : public GameWindows {
protected:
    // Picks the hidden tile picture that matches a state: vol for Full, punt for Dot, and leeg for
    // anything else.
    const QImage& TileOf(CellState state) {
        return (state == Full ? puzzlemain->vol : state == Dot ? puzzlemain->punt : puzzlemain->leeg)->pixels();
    }

    // Pixels of the board cell that differ from the tile of its state; `shot` in client pixels.
    int WrongTilePixels(const QImage& shot, int column, int row, CellState state) {
        // Returns 0 only when all kTileSide × kTileSide pixels at the cell's place match, so a
        // single stray pixel flags the cell.
        const QImage& tile = TileOf(state);
        int wrong = 0;
        for (int y = 0; y < kTileSide; ++y)
            for (int x = 0; x < kTileSide; ++x)
                if (shot.pixel(TileStart(column) + x, TileStart(row) + y) != tile.pixel(x, y)) ++wrong;
        return wrong;
    }

    // Every cell shows the tile of its board state.
    void ExpectBoardDrawn(const QImage& shot) {
        // Counts whole cells rather than pixels, so a failure reports how many of the 400 cells
        // are off.
        int wrongCells = 0;
        for (int column = 0; column < kBoardSide; ++column)
            for (int row = 0; row < kBoardSide; ++row)
                if (WrongTilePixels(shot, column, row, CellAt(column, row)) != 0) ++wrongCells;
        EXPECT_EQ(wrongCells, 0);
    }

    // Reads the state straight from the game board through CellIndex, not from the screen, so the
    // drawing is checked against the model.
    static CellState CellAt(int column, int row) { return Game().board[std::size_t(CellIndex(column, row))]; }

    // The board's own surface, placed as in the window: what the presses and paints drew.
    QImage BoardSurface() {
        // The surface is 219 pixels square and goes at (96, 96), the PaintBox1 box that the layout
        // test checks. Putting it in a 348-square image lets the same client-coordinate helpers
        // work on it as on a grab of the whole window.
        QImage client(348, 348, QImage::Format_RGB32);
        // Only the 219-square board area is ever compared, so black only fills the unused margin.
        client.fill(Qt::black);
        const QImage surface = puzzlemain->PaintBox1->surface();
        for (int y = 0; y < 219; ++y)
            for (int x = 0; x < 219; ++x) client.setPixel(96 + x, 96 + y, surface.pixel(x, y));
        return client;
    }

    // Pixels of the box that differ from the background picture.
    int PixelsOverBackground(const QImage& shot, QRect box) {
        // The background sits at (0, 0), so its pixel coordinates are client coordinates and can
        // be compared directly. The box is walked with inclusive bottom and right edges, which is
        // QRect's convention.
        const QImage& background = puzzlemain->achtergrond->pixels();
        int differing = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (shot.pixel(x, y) != background.pixel(x, y)) ++differing;
        return differing;
    }

    // A line's clue numbers as the labels show them, in reading order: from slot 6 in to slot 1.
    std::string ClueLine(const char* family, int line) {
        std::string numbers;
        // Slot 1 is nearest the board, so going from the far slot inward gives the numbers left to
        // right for rows and top to bottom for columns. Empty slots are skipped, so a line with
        // clues in only slots 2 and 1 reads as "a b".
        for (int slot = kClueSlotsShown; slot >= 1; --slot) {
            const QString text = ClueLabel(family, line, slot).text();
            if (text.isEmpty()) continue;
            if (!numbers.empty()) numbers += ' ';
            numbers += text.toStdString();
        }
        return numbers;
    }

    // A new title only takes effect at a paint, as the chosen-title test shows, so this sets the
    // chooser's text and then runs the paint handler directly.
    void Paint(const char* chooserText) {
        Ui().settings.title = chooserText;
        puzzlemain->FormPaint();
    }
};

// The red guide bars are told apart from the background with loose thresholds, not with one exact
// colour.
bool IsRed(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 80 && qBlue(pixel) < 80; }

// Checks each control's box, its visibility and its place in the child list. Later entries must
// have a higher index in children(), so the list is in stacking order from bottom to top.
TEST_F(MainWindow, ControlsStandAtTheirPlacesInStackingOrder) {
    ShowMain();
    // Hidden tiles take their size when first copied from.
    for (ui::Picture* tile : {puzzlemain->leeg, puzzlemain->vol, puzzlemain->punt}) tile->pixels();
    struct Place {
        QWidget* control;
        QRect box;
        bool visible;
    };
    // Label15's width is taken from the label itself because it grows with the title, as the
    // wide-title test shows. Only its place and height are fixed.
    const Place places[] = {
        {puzzlemain->achtergrond, {0, 0, 348, 348}, true},
        {puzzlemain->leeg, {8, 0, 10, 10}, false},
        {puzzlemain->vol, {24, 0, 10, 10}, false},
        {puzzlemain->punt, {40, 0, 10, 10}, false},
        {puzzlemain->PaintBox1, {96, 96, 219, 219}, true},
        // Each family's labels in one control over their boxes.
        {puzzlemain->bov, {96, 31, 219, 62}, true},
        {puzzlemain->zyk, {33, 95, 60, 221}, true},
        {puzzlemain->knopinfo, {172, 320, 68, 18}, true},
        {puzzlemain->knopsettings, {96, 320, 68, 18}, true},
        {puzzlemain->zyk0, {94, 96, 1, 10}, true},
        {puzzlemain->bov0, {96, 94, 10, 1}, true},
        {puzzlemain->knopquit, {248, 320, 68, 18}, true},
        {puzzlemain->Label15, {96, 10, puzzlemain->Label15->width(), 16}, true},
    };
    // `below` starts at -1 so the first control may have any index. A control missing from the
    // children gives -1 and fails the check.
    const QObjectList& stacking = puzzlemain->children();
    qsizetype below = -1;
    for (const Place& place : places) {
        ASSERT_NE(place.control, nullptr);
        SCOPED_TRACE(place.control->objectName().toStdString());
        EXPECT_EQ(place.control->geometry(), place.box);
        EXPECT_EQ(place.control->isVisible(), place.visible);
        const qsizetype at = stacking.indexOf(place.control);
        EXPECT_GT(at, below);
        below = at;
    }
    EXPECT_EQ(puzzlemain->size(), QSize(348, 348));
    // The window's outer position on the screen is checked too, not just its size.
    EXPECT_EQ(puzzlemain->pos(), QPoint(225, 94));
    const struct {
        const char* family;
        int line, slot;
        QRect box;
    } labels[] = {
        {"bov", 1, 1, {96, 81, 10, 12}},
        {"bov", 20, 6, {305, 31, 10, 12}},
        {"bov", 7, 3, {162, 61, 10, 12}},
        {"zyk", 1, 1, {83, 95, 10, 12}},
        {"zyk", 20, 6, {33, 304, 10, 12}},
        {"zyk", 7, 3, {63, 161, 10, 12}},
    };
    for (const auto& label : labels) EXPECT_EQ(ClueLabel(label.family, label.line, label.slot).geometry(), label.box);
    // Counts label names such as bovNNxNN and zykNNxNN. The expected 240 is 2 families × 20 lines
    // × 6 slots, with no duplicates because a set is used.
    const QRegularExpression clueName("^(bov|zyk)\\d\\dx\\d\\d$");
    QSet<QString> names;
    for (const ui::LabelSet* family : {puzzlemain->bov, puzzlemain->zyk})
        for (int entry = 0; entry < family->count(); ++entry)
            if (clueName.match(family->name(entry)).hasMatch()) names.insert(family->name(entry));
    EXPECT_EQ(names.size(), 240);
}

TEST_F(MainWindow, FirstPaintSetsUpTheFirstPuzzle) {
    ShowMain();
    const GameState& game = Game();
    // The first paint asks for exactly one cue.
    EXPECT_EQ(cues.asked, Cues{"snd05"});
    EXPECT_EQ(puzzlemain->Label15->text(), QStringLiteral("Harrow field"));
    EXPECT_EQ(puzzlemain->windowTitle(), QStringLiteral("Brannock's Korvanite puzzle"));
    EXPECT_TRUE(game.puzzleStarted);
    EXPECT_EQ(game.solution, kHarrowFieldPicture);
    // targetMarks is the number of filled cells in the picture, so a win is reached when that many
    // correct marks are placed.
    EXPECT_EQ(game.targetMarks, std::count(kHarrowFieldPicture.begin(), kHarrowFieldPicture.end(), 1));
    EXPECT_TRUE(std::all_of(game.board.begin(), game.board.end(), [](CellState s) { return s == Empty; }));
    ExpectBoardDrawn(BoardSurface());

    // Read off the picture's drawing, line by line in reading order.
    const char* const rows[kBoardSide] = {
        "1 1 1 1 1", "3 1", "5 6", "7 1 1 1", "5 1 2 1 1", "3 1 2 1 1", "1 1 1 6 3", "12", "12", "1 9",
        "1 3 1 3", "1 3 1 1 1", "1 3 1 1 1 1", "8 1 1 1", "1 1 1 1 3 3", "1 1 1 1", "20", "2 2 2 2", "2 2 2 2",
        "2 2 2 2"};
    const char* const columns[kBoardSide] = {
        "1 1 1 4", "3 1 1 1", "5 4 2", "7 1 3", "5 5", "3 1 1", "1 1 1 7 1", "1 1 1 2", "7 3 1 3", "1 3 3 1 2",
        "1 5 3 1 1", "1 6 1 1 1", "1 7 1 2", "8 3", "3 2", "1 3 3 1", "1 5 1 1 1", "1 8 1 1 1 2", "5 1 3", "3 3 2"};
    // Lines are numbered from 1 in the label names, so the expected arrays are indexed with line −
    // 1.
    for (int line = 1; line <= kBoardSide; ++line) {
        EXPECT_EQ(ClueLine("zyk", line), rows[line - 1]) << "row " << line;
        EXPECT_EQ(ClueLine("bov", line), columns[line - 1]) << "column " << line;
    }
}

TEST_F(MainWindow, LaterPaintRedrawsTheMarksAndAsksForNothing) {
    ShowMain();
    // A left press fills a cell and a right press dots it. A right press on a filled cell leaves
    // it dotted, so (6, 7) ends as Dot.
    Press(Qt::LeftButton, CellCentre(2, 3));
    Press(Qt::RightButton, CellCentre(4, 5));
    Press(Qt::LeftButton, CellCentre(6, 7));
    Press(Qt::RightButton, CellCentre(6, 7));
    const GameState before = Game();
    // Cleared so that only the cues asked for by the paint itself are seen.
    cues.asked.clear();
    // What a stale surface would show; the paint must put the marks back.
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row) puzzlemain->DrawCell(column, row, Empty);

    // Called directly, with the title unchanged, so this paint must only redraw from the board and
    // start no game.
    puzzlemain->FormPaint();

    EXPECT_EQ(cues.asked, Cues{});
    EXPECT_EQ(CellAt(2, 3), Full);
    EXPECT_EQ(CellAt(4, 5), Dot);
    EXPECT_EQ(CellAt(6, 7), Dot);
    ExpectBoardDrawn(BoardSurface());
    EXPECT_EQ(Game().board, before.board);
    EXPECT_EQ(Game().correctMarks, before.correctMarks);
    EXPECT_EQ(Game().wrongMarks, before.wrongMarks);
    EXPECT_EQ(Game().targetMarks, before.targetMarks);
}

// Checks a real grab of the window: tiles, grid gaps, clue digits and the two guide bars. A double
// press counts as two presses, so it fills or dots a cell and then clears it.
TEST_F(MainWindow, ScreenShowsTilesGridCluesAndGuideBars) {
    ShowMain();
    Press(Qt::LeftButton, CellCentre(0, 0));
    Press(Qt::RightButton, CellCentre(1, 0));
    DoublePress(Qt::LeftButton, CellCentre(2, 0));
    DoublePress(Qt::RightButton, CellCentre(3, 0));
    Press(Qt::LeftButton, CellCentre(19, 19));
    // The first cue is the first paint's. After that each left press asks for one cue and each
    // right press for the other, so each double press adds two of the same.
    EXPECT_EQ(cues.asked, (Cues{"snd05", "snd01", "snd02", "snd01", "snd01", "snd02", "snd02", "snd01"}));
    EXPECT_EQ(CellAt(0, 0), Full);
    EXPECT_EQ(CellAt(1, 0), Dot);
    EXPECT_EQ(CellAt(2, 0), Empty);
    EXPECT_EQ(CellAt(3, 0), Empty);
    EXPECT_EQ(CellAt(19, 19), Full);

    // Unlike BoardSurface, this is the window as shown, so the labels and bars drawn over the
    // background are checked too.
    const QImage shot = Grab(puzzlemain);
    ExpectBoardDrawn(shot);
    // The one-pixel gaps between the tiles are the background's grid lines.
    EXPECT_EQ(PixelsOverBackground(shot, {106, 96, 1, 219}), 0);
    EXPECT_EQ(PixelsOverBackground(shot, {96, 106, 219, 1}), 0);
    EXPECT_EQ(PixelsOverBackground(shot, {304, 96, 1, 219}), 0);

    // Digits where a clue stands, nothing where a slot is empty; the rows that a label shares with
    // its neighbour are left out.
    int wrongLabels = 0;
    for (const char* family : {"bov", "zyk"})
        for (int line = 1; line <= kBoardSide; ++line)
            for (int slot = 1; slot <= kClueSlotsShown; ++slot) {
                const ClueLabelRef label = ClueLabel(family, line, slot);
                // Only the top 10 rows of the box are its own, because the label boxes are 12 high
                // and step 10.
                const QRect own(label.geometry().topLeft(), QSize(10, 10));
                if ((PixelsOverBackground(shot, own) > 0) != !label.text().isEmpty()) ++wrongLabels;
            }
    EXPECT_EQ(wrongLabels, 0);

    // The bars are read at wherever the pointer last left them. bov0 is a 10 × 1 strip and zyk0 is
    // a 1 × 10 strip.
    const QPoint bov0 = puzzlemain->bov0->pos();
    const QPoint zyk0 = puzzlemain->zyk0->pos();
    int redInBov0 = 0;
    int redBelowBov0 = 0;
    int redInZyk0 = 0;
    for (int i = 0; i < 10; ++i) {
        redInBov0 += IsRed(shot.pixel(bov0.x() + i, bov0.y()));
        redBelowBov0 += IsRed(shot.pixel(bov0.x() + i, bov0.y() + 1));
        redInZyk0 += IsRed(shot.pixel(zyk0.x(), zyk0.y() + i));
    }
    EXPECT_EQ(redInBov0, 10);
    // The row just under bov0 must carry no red, so the bar is exactly one pixel thick.
    EXPECT_EQ(redBelowBov0, 0);
    EXPECT_EQ(redInZyk0, 10);
}

// A click on a one-pixel grid line belongs to the cell after it. (105, 105) stays in cell (0, 0),
// while (106, 100) is column 1 and (117, 117), one past the gap at 116, is cell (2, 2).
TEST_F(MainWindow, PressOnTheLineRightOfOrBelowATileActsOnTheNextCell) {
    struct MappingCase {
        QPoint client;
        int column;
        int row;
    };
    const MappingCase cases[] = {
        {{96, 96}, 0, 0},     {{105, 105}, 0, 0}, {{106, 100}, 1, 0},
        {{100, 106}, 0, 1},   {{117, 117}, 2, 2}, {{314, 314}, 19, 19},
    };
    ShowMain();
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.client.x() << "," << c.client.y());
        Press(Qt::LeftButton, c.client);
        EXPECT_EQ(CellAt(c.column, c.row), Full);
        // Exactly one Full cell proves the press hit only the expected cell.
        EXPECT_EQ(std::count(Game().board.begin(), Game().board.end(), Full), 1);
        // The second left press empties the cell again, so each case starts from a board with no
        // Full cell.
        Press(Qt::LeftButton, c.client);
    }
}

// While the left button is held, the bars keep moving even with the pointer outside the board.
TEST_F(MainWindow, GuideBarsFollowThePointerAndAHeldLeftPressBeyondTheBoard) {
    ShowMain();
    PointAt(CellCentre(3, 5));
    QTest::qWait(20);
    // The bars line up with the start of the pointed cell's tile, 2 pixels left of or above the
    // board edge at 96.
    EXPECT_EQ(puzzlemain->zyk0->pos(), QPoint(94, TileStart(5)));
    EXPECT_EQ(puzzlemain->bov0->pos(), QPoint(TileStart(3), 94));

    PointAt(CellCentre(0, 0));
    // The button goes down on cell (0, 0), which also fills it, and stays held for the next moves.
    QTest::mousePress(puzzlemain->windowHandle(), Qt::LeftButton, {}, CellCentre(0, 0));
    PointAt({84, 50});
    QTest::qWait(20);
    // Outside the board the bars keep to the 11-pixel pitch. x = 84 gives 85 = 96 − 11, and y = 50
    // gives 52 = 96 − 4·11.
    EXPECT_EQ(puzzlemain->bov0->pos(), QPoint(85, 94));
    EXPECT_EQ(puzzlemain->zyk0->pos(), QPoint(94, 52));
    PointAt({340, 340});
    QTest::qWait(20);
    // Past the far edge both bars stop at the last line, 96 + 19·11 = 305.
    EXPECT_EQ(puzzlemain->bov0->pos(), QPoint(305, 94));
    EXPECT_EQ(puzzlemain->zyk0->pos(), QPoint(94, 305));
    QTest::mouseRelease(puzzlemain->windowHandle(), Qt::LeftButton, {}, {340, 340});

    // Released: moves outside the board no longer reach it.
    PointAt({30, 340});
    QTest::qWait(20);
    EXPECT_EQ(puzzlemain->bov0->pos(), QPoint(305, 94));
}

// Places every correct mark but the last, then checks that the final one opens the modal win
// window. The game's state is kept afterwards, and a later press reopens the window.
TEST_F(MainWindow, FinishedPictureShowsTheWinWindowAndResetsNothing) {
    ShowMain();
    std::vector<QPoint> filled;
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row)
            if (Game().solution[std::size_t(CellIndex(column, row))] == 1) filled.push_back(CellCentre(column, row));
    ASSERT_FALSE(filled.empty());
    // The dot is placed before the fills to show that dots don't count toward the win.
    Press(Qt::RightButton, CellCentre(0, 0));  // dots never count
    for (std::size_t i = 0; i + 1 < filled.size(); ++i) Press(Qt::LeftButton, filled[i]);
    EXPECT_FALSE(winst2->isVisible());
    cues.asked.clear();

    int shown = 0;
    // The window is modal, so Press only returns after the window closes. The callback checks it
    // while it is open and then closes it with a click on its background.
    WhenShown(winst2, [&] {
        ++shown;
        EXPECT_EQ(QApplication::activeModalWidget(), winst2);
        EXPECT_EQ(cues.asked, (Cues{"snd01", "snd07"}));
        QTest::mouseClick(winst2->windowHandle(), Qt::LeftButton, {}, {250, 60});
    });
    // The last correct mark asks for the press cue and then the win cue, as the callback expects.
    Press(Qt::LeftButton, filled.back());
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(winst2->isVisible());

    // Winning leaves puzzleStarted set and the board as marked.
    const GameState finished = Game();
    EXPECT_EQ(finished.correctMarks, finished.targetMarks);
    EXPECT_TRUE(finished.puzzleStarted);
    ExpectBoardDrawn(Grab(puzzlemain));

    cues.asked.clear();
    WhenShown(winst2, [&] {
        ++shown;
        EXPECT_EQ(cues.asked, Cues{"snd07"});
        winst2->windowHandle()->close();
    });
    // A middle press on a finished board changes no cell or count. It only opens the win window
    // again, with only the win cue.
    Press(Qt::MiddleButton, filled.front());
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Game().board, finished.board);
    EXPECT_EQ(Game().correctMarks, finished.correctMarks);
    EXPECT_EQ(cues.asked, Cues{"snd07"});
}

// Presses as the window system reports them, at times of the test's choosing.
void SystemMouse(QWindow* window, QPoint client, QEvent::Type type, int timestamp) {
    // The press reports the left button as held and the release reports none. The changing button
    // is always the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    // Passing the timestamp explicitly lets the test decide whether two clicks fall within the
    // double-click interval.
    qt_handleMouseEvent(window, client, window->mapToGlobal(client), held, Qt::LeftButton, type, {}, timestamp);
    // Processing events here delivers the click before the next step's checks.
    QCoreApplication::processEvents();
}

// The first click of a double click closes the win window; its second lands on the board, where it must
// do nothing.
TEST_F(MainWindow, DoubleClickThatClosesTheWinWindowDoesNotReachTheBoardBelow) {
    // Fills every correct cell but the last, as in the win test, but without the dot.
    ShowMain();
    std::vector<QPoint> filled;
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row)
            if (Game().solution[std::size_t(CellIndex(column, row))] == 1) filled.push_back(CellCentre(column, row));
    for (std::size_t i = 0; i + 1 < filled.size(); ++i) Press(Qt::LeftButton, filled[i]);

    const QPoint onBackground(250, 60);
    // The hand-made times start 1000 past the last QTest time, so none of them pairs with an
    // earlier click into a double click.
    const int start = QTest::lastMouseTimestamp + 1000;
    WhenShown(winst2, [&] {
        SystemMouse(winst2->windowHandle(), onBackground, QEvent::MouseButtonPress, start);
        SystemMouse(winst2->windowHandle(), onBackground, QEvent::MouseButtonRelease, start + 60);
    });
    // The callback's click at start and start + 60 closes the win window, so Press returns.
    Press(Qt::LeftButton, filled.back());
    ASSERT_FALSE(winst2->isVisible());
    // Maps the click point from the win window into the main window, so the second click lands at
    // the same screen place.
    const QPoint below = puzzlemain->mapFromGlobal(winst2->mapToGlobal(onBackground));
    const GameState finished = Game();
    PointAt(below);
    // At start + 120 this is within the double-click interval of the click that closed the win
    // window, so the board must ignore it.
    SystemMouse(puzzlemain->windowHandle(), below, QEvent::MouseButtonPress, start + 120);
    SystemMouse(puzzlemain->windowHandle(), below, QEvent::MouseButtonRelease, start + 150);
    EXPECT_EQ(Game().board, finished.board);
    EXPECT_EQ(Game().correctMarks, finished.correctMarks);
    EXPECT_EQ(Game().wrongMarks, finished.wrongMarks);

    // Past the interval the board takes presses again.
    SystemMouse(puzzlemain->windowHandle(), below, QEvent::MouseButtonPress, start + 2000);
    SystemMouse(puzzlemain->windowHandle(), below, QEvent::MouseButtonRelease, start + 2030);
    EXPECT_NE(Game().board, finished.board);
    // Moves QTest's clock past the hand-made times so that later tests' clicks don't look earlier
    // than these.
    QTest::lastMouseTimestamp = start + 5000;
}

// A confirmed title starts a new game at the next paint; one that names no picture replays the picture in
// play, and the heading and the chooser's next opening show that picture's title, never the one typed.
TEST_F(MainWindow, ChosenTitleStartsANewGameAtTheNextPaint) {
    // Each step gives the title typed, whether a new game must start, the picture expected and the
    // title shown afterwards.
    struct Step {
        const char* chosen;
        bool newGame;
        const BuiltInPicture* solution;
        const char* inPlay;
    };
    // The generated picture for seed 4711, made once, to compare against the "Random 4711" game.
    static const BuiltInPicture kRandom4711 = GeneratePicture(4711);
    // The steps are applied in order and each depends on the picture left by the one before. Case
    // and spacing must match, so "quill parade", "Harrow field " and "random 5" replay whatever
    // was in play. Likewise "Random 0" and the empty title keep the Random 4711 picture.
    const Step steps[] = {
        {"Quill parade", true, &kQuillParadePicture, "Quill parade"},
        {"Quill parade", false, &kQuillParadePicture, "Quill parade"},
        {"quill parade", true, &kQuillParadePicture, "Quill parade"},
        {"Harrow field ", true, &kQuillParadePicture, "Quill parade"},
        {"Harrow field", true, &kHarrowFieldPicture, "Harrow field"},
        {"", true, &kHarrowFieldPicture, "Harrow field"},
        {"random 5", true, &kHarrowFieldPicture, "Harrow field"},
        {"Random 4711", true, &kRandom4711, "Random 4711"},
        {"Random 0", true, &kRandom4711, "Random 4711"},
        {"", true, &kRandom4711, "Random 4711"},
        {"Quill parade", true, &kQuillParadePicture, "Quill parade"},
    };
    ShowMain();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.chosen);
        // Makes sure at least one cell is marked, so a new game shows up as a changed board.
        if (CellAt(5, 5) == Empty) Press(Qt::LeftButton, CellCentre(5, 5));
        const GameState before = Game();
        cues.asked.clear();

        Ui().settings.title = step.chosen;
        // Setting the title alone starts nothing. The game changes only at the paint.
        QTest::qWait(10);
        EXPECT_EQ(Game().currentPuzzle, before.currentPuzzle);
        puzzlemain->FormPaint();

        // The start cue is asked for on every new game, including a replay of the same picture.
        EXPECT_EQ(cues.asked, step.newGame ? Cues{"snd05"} : Cues{});
        EXPECT_EQ(puzzlemain->Label15->text(), QString::fromUtf8(step.inPlay));
        EXPECT_EQ(Game().currentPuzzle, step.inPlay);
        EXPECT_EQ(Game().solution, *step.solution);
        EXPECT_EQ(Game().board == before.board, !step.newGame);
        ExpectBoardDrawn(BoardSurface());
        // The generated picture's clues aren't spelled out, so the clue check is done only for the
        // two built-in pictures. Their third rows differ.
        if (step.solution != &kRandom4711) {
            EXPECT_EQ(ClueLine("zyk", 3), step.solution == &kHarrowFieldPicture ? "5 6" : "1 2 1 2") << "the clues shown";
        }
        // The chooser must open showing the title in play, not the one typed.
        WhenShown(settings, [&] {
            EXPECT_EQ(settings->ComboBox1()->currentText(), QString::fromUtf8(step.inPlay));
            settings->close();
        });
        // ShowModal returns once the callback above closes the dialog.
        settings->ShowModal();
    }
}

// Presses, pointer moves and label text changes cause no paint handler run, so the new title
// waits. Hiding and showing the window gets an expose, whose paint starts the new game.
TEST_F(MainWindow, PaintsOnlyOnTheWindowSystemsRequests) {
    ShowMain();
    Ui().settings.title = "Quill parade";
    Press(Qt::LeftButton, CellCentre(1, 1));
    PointAt(CellCentre(8, 9));
    // Changing a child label's text doesn't count as a window-system paint request either.
    puzzlemain->Label15->setText(QStringLiteral("moved on"));
    QTest::qWait(50);
    EXPECT_EQ(Game().solution, kHarrowFieldPicture);

    // The window is hidden and the test waits until it is truly unexposed, so the next show
    // produces a fresh expose.
    puzzlemain->hide();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !puzzlemain->windowHandle()->isExposed(); }));
    puzzlemain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(puzzlemain));
    EXPECT_EQ(Game().solution, kQuillParadePicture);
}

// Clicking Info asks for its cue and opens the info window modally. When that window closes, the
// main window repaints, which starts the game chosen meanwhile.
TEST_F(MainWindow, InfoButtonOpensTheInfoWindowAndItsClosingPaints) {
    ShowMain();
    cues.asked.clear();
    Ui().settings.title = "Quill parade";
    WhenShown(info2, [this] {
        EXPECT_EQ(QApplication::activeModalWidget(), info2);
        EXPECT_EQ(cues.asked, Cues{"snd01"});
        info2->windowHandle()->close();
    });
    // The point is the centre of knopinfo: 172 + 68/2 across and 320 + 18/2 down.
    ClickMain({172 + 34, 320 + 9});
    // The second cue comes from the paint after the info window closes.
    EXPECT_EQ(cues.asked, (Cues{"snd01", "snd05"}));
    EXPECT_EQ(Game().solution, kQuillParadePicture);
}

// A long title makes the window 96 + the label's width wide, and a short title brings it back to
// 348 × 348.
TEST_F(MainWindow, TitleWiderThanTheBackgroundWidensTheWindowAndAShortOneShrinksIt) {
    ShowMain();
    StartFirstGameAs("A title far too long to stand in the space right of the board");
    QTest::qWait(10);
    // 252 is 348 − 96, the space from the title's left edge to the background's right edge.
    EXPECT_GT(puzzlemain->Label15->width(), 252);
    EXPECT_EQ(puzzlemain->width(), 96 + puzzlemain->Label15->width());
    EXPECT_EQ(puzzlemain->height(), 348);
    // The strip beyond the artwork carries its right edge on, row by row, above and below the white title: each
    // colour of a strip pixel is one that the edge has within three rows of it.
    const QImage shot = Grab(puzzlemain);
    const QImage& background = puzzlemain->achtergrond->pixels();
    const QRect title = puzzlemain->Label15->geometry();
    // Returns whether the strip pixel's channel lies between the lowest and highest values of
    // background column 347 within three rows of y. The rows are clamped, so rows 0 and 347
    // compare against edge rows only.
    const auto near = [&](int y, int (*channel)(QRgb), QRgb strip) {
        int low = 255, high = 0;
        for (int d = -3; d <= 3; ++d) {
            const int value = channel(background.pixel(347, std::clamp(y + d, 0, 347)));
            low = std::min(low, value);
            high = std::max(high, value);
        }
        return channel(strip) >= low && channel(strip) <= high;
    };
    int offEdge = 0;
    for (int y = 0; y < 348; ++y)
        for (const int x : {348, shot.width() - 1}) {
            const QRgb strip = shot.pixel(x, y);
            if (!title.contains(x, y) && !(near(y, qRed, strip) && near(y, qGreen, strip) && near(y, qBlue, strip)))
                ++offEdge;
        }
    EXPECT_EQ(offEdge, 0);
    Paint("Quill parade");
    QTest::qWait(10);
    // A title that fits gives back the fixed size.
    EXPECT_EQ(puzzlemain->size(), QSize(348, 348));
}

// Neighbouring clues of two digits ("13" beside "10") read apart: no ink in the outer pixel columns of a
// label's box, so that at least a blank column stands between the digits of two labels.
TEST_F(MainWindow, TwoDigitCluesLeaveTheEdgesOfTheirBoxesBlank) {
    // Quill parade is painted because it has two-digit clues, which the count at the end requires.
    ShowMain();
    Paint("Quill parade");
    const QImage shot = Grab(puzzlemain);
    int twoDigitClues = 0;
    for (const ui::LabelSet* family : {puzzlemain->bov, puzzlemain->zyk})
        for (int entry = 0; entry < family->count(); ++entry) {
            const ClueLabelRef label{family, entry};
            // Only two-character texts are checked. Each must draw some ink, with none in its
            // box's blank edge columns.
            if (label.text().size() != 2) continue;
            SCOPED_TRACE(label.name().toStdString() + " " + label.text().toStdString());
            ++twoDigitClues;
            const QRect box = label.geometry();
            EXPECT_GT(PixelsOverBackground(shot, box), 0);
            if (family == puzzlemain->bov) {
                EXPECT_EQ(PixelsOverBackground(shot, QRect(box.left(), box.top(), 1, box.height())), 0);
                EXPECT_EQ(PixelsOverBackground(shot, QRect(box.right(), box.top(), 1, box.height())), 0);
            } else {
                // A row's numbers end two pixels short of their box's right edge, off the strip's border and the
                // clue after them; two digits may reach their box's left edge, as far from the clue before.
                EXPECT_EQ(PixelsOverBackground(shot, QRect(box.right() - 1, box.top(), 2, box.height())), 0);
            }
        }
    // More than one two-digit clue must be found, so the edge check compares at least two labels.
    EXPECT_GT(twoDigitClues, 1);
}

// Faces keep different room above their digits: the clues of both faces must still start on one row.
TEST_F(MainWindow, OneAndTwoDigitCluesStartOnTheSameRowOfTheirBoxes) {
    // Finds, for each clue, the first row of its box with any ink, and groups the rows by the
    // number of digits.
    ShowMain();
    Paint("Quill parade");
    const QImage shot = Grab(puzzlemain);
    // The first row with ink of each clue, from its box's top, by the number of digits.
    std::map<qsizetype, std::set<int>> firstInkRows;
    for (const ui::LabelSet* family : {puzzlemain->bov, puzzlemain->zyk})
        for (int entry = 0; entry < family->count(); ++entry) {
            const ClueLabelRef label{family, entry};
            if (label.text().isEmpty()) continue;
            const QRect box = label.geometry();
            int row = 0;
            while (row < box.height() &&
                   PixelsOverBackground(shot, QRect(box.left(), box.top() + row, box.width(), 1)) == 0)
                ++row;
            // A box with no ink at all records its height as the row.
            firstInkRows[label.text().size()].insert(row);
        }
    // Both one- and two-digit clues must be present, or the comparison below proves nothing.
    ASSERT_EQ(firstInkRows.size(), 2u) << "one- and two-digit clues both shown";
    EXPECT_EQ(firstInkRows[1].size(), 1u);
    EXPECT_EQ(firstInkRows[2], firstInkRows[1]);
}

TEST_F(MainWindow, QuitAsksForItsCueOnlyWithSoundOn) {
    // ShowMain runs on each pass because the Quit click hides the window.
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        ShowMain();
        Ui().settings.soundOn = soundOn;
        // A paint after the sound setting changes, before Quit is clicked.
        puzzlemain->FormPaint();
        cues.asked.clear();
        // The point is the centre of knopquit, 68 × 18 at (248, 320).
        ClickMain({248 + 34, 320 + 9});
        EXPECT_EQ(cues.asked, soundOn ? Cues{"snd01"} : Cues{});
        EXPECT_FALSE(puzzlemain->isVisible());
    }
}

}  // namespace
}  // namespace korv::test
