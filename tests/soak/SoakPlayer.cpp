// The random player's events: presses, moves, drags, strokes, keys, undos, typing, pastes, ticks and window closes.
#include "tests/soak/SoakPlayer.h"

#include <array>
#include <cstddef>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QInputMethodEvent>

#include "game/BoardGeometry.h"
#include "game/GameState.h"
#include "game/Marking.h"
#include "tests/game/BoardPoints.h"

namespace korv::test {
namespace {

// The board's rectangle in main-window coordinates. Each call to inside(kBoard) picks a fresh
// point over the whole of it, so presses land on tiles and on the gaps between them alike.
const QRect kBoard(kBoardOrigin, kBoardOrigin, kBoardExtent, kBoardExtent);
// The main window's area. Callers widen it with adjusted() to reach points beyond its edges:
// adjusted(-40, -40, 40, 40) gives x and y from -40 to 387.
const QRect kMainWindow(0, 0, 348, 348);
// The three buttons of the main window. clickIn picks a random point inside each one, so clicks
// fall anywhere on a button, not only at its middle.
const QRect kKnopSettings(96, 320, 68, 18);
const QRect kKnopInfo(172, 320, 68, 18);
const QRect kKnopQuit(248, 320, 68, 18);
// OK, Cancel, the sound box and the chooser's arrow, all in the settings window's own coordinates.
const QRect kOk(288, 213, 68, 18);
const QRect kCancel(208, 213, 68, 18);
const QRect kSoundBox(208, 76, 15, 17);
const QRect kChooserArrow(336, 40, 17, 21);
// The client area shared by the settings and info windows. It is also where a click beside an open
// popup is sent.
const QRect kSecondaryWindow(0, 0, 392, 241);
// The info window's two scroll arrows and its link area, in that window's coordinates.
const QRect kUpArrow(366, 20, 11, 41);
const QRect kDownArrow(366, 68, 11, 41);
const QRect kLinks(8, 20, 121, 89);
const QRect kInfoOk(292, 214, 68, 18);
// The win window's area is split between a frame area on the left (x 0 to 105) and a background
// starting at x 108. Columns 106 and 107 belong to neither box.
const QRect kWinWindow(0, 0, 305, 142);
const QRect kWinFrames(0, 0, 106, 142);
const QRect kWinBackground(108, 0, 197, 142);

// What a player might type: the titles, near misses of them, other scripts, marks without width,
// direction overrides, a lone half of a surrogate pair, control characters and format directives.
const std::array<const char16_t*, 24> kTexts = {
    u"Harrow field", u"Quill parade", u"harrow field", u"QUILL PARADE", u"Harrow field ", u" Quill parade",
    u"Harrow  field", u"", u"H\u00e1rrow f\u00efeld", u"\u041a\u0432\u0430\u0434\u0440\u0430\u0442",
    u"\u6f22\u5b57\u30d1\u30ba\u30eb", u"\U0001F9E9\U0001F3B2", u"\t", u"a\nb\rc", u"\x01\x02\x1b\x7f",
    u"\u200b\u200b", u"\u202eedalap lliuQ", u"\xd800", u"\x9c", u"&&&", u"%s%n%x", u"\u0301\u0301\u0301",
    u"\\\\\"'", u"\ufeff\ufffe",
};

// Pasted rarely: each one costs Qt's edit field a relayout of the whole text at every key.
QString MegabyteTitle() {
    QString text;
    // Reserving once keeps the loop from reallocating as the text grows.
    text.reserve(1 << 20);
    while (text.size() < (1 << 20)) text += QStringLiteral("Harrow field Quill parade ");
    // The 26-character phrase is appended until the size reaches 1 << 20. That takes 40,330
    // copies, so 1,048,580 UTF-16 units are returned.
    return text;
}

// Keys that move or edit in a text field, plus focus, dialog and close keys. Callers give text
// only to Key_Z ("z") and, in editKey, to Key_Space; every other key is sent without text.
const std::array<Qt::Key, 18> kEditKeys = {
    Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,   Qt::Key_End,    Qt::Key_Left,   Qt::Key_Right,
    Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab,  Qt::Key_Backtab,
    Qt::Key_Space,     Qt::Key_Return, Qt::Key_Escape, Qt::Key_F4,     Qt::Key_Insert, Qt::Key_Z,
};

// One board key: its modifiers, plus the text its key event carries, matching what a keyboard
// sends for that combination.
struct BoardKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
};

// The board's keys: the cursor's, the presses, undo and redo, with undo as often as a press; the hint
// twice as often as a new generated picture, so that hints are also taken.
const std::array<BoardKey, 19> kBoardKeys = {{
    {Qt::Key_Left, {}, ""},    {Qt::Key_Right, {}, ""},  {Qt::Key_Up, {}, ""},
    {Qt::Key_Down, {}, ""},    {Qt::Key_Home, {}, ""},   {Qt::Key_End, {}, ""},
    {Qt::Key_PageUp, {}, ""},  {Qt::Key_PageDown, {}, ""}, {Qt::Key_Space, {}, " "},
    {Qt::Key_Return, {}, "\r"}, {Qt::Key_X, {}, "x"},     {Qt::Key_Period, {}, "."},
    {Qt::Key_Z, Qt::ControlModifier, "\x1a"}, {Qt::Key_Z, Qt::ControlModifier, "\x1a"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"}, {Qt::Key_Y, Qt::ControlModifier, "\x19"},
    {Qt::Key_H, {}, "h"},      {Qt::Key_H, {}, "h"},     {Qt::Key_N, Qt::ControlModifier, "\x0e"},
}};

// The modifier sets editKey draws from; one draw in five has no modifier.
const std::array<Qt::KeyboardModifiers, 5> kModifiers = {
    Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier,
};

// Builds the "what at x,y" label that Play returns and the soak test keeps in its trail of recent
// events.
std::string Describe(const char* what, QPoint at) {
    return std::string(what) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
}

// Any button that is neither left nor right is called middle; anyButton only ever yields these
// three.
const char* ButtonName(Qt::MouseButton button) {
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

// No fill is wrong and no cell of the picture holds a dot: fills alone finish it.
bool OnlyEmptyCellsMissing(const GameState& game) {
    // A nonzero wrongMarks count decides the answer before any cell is read. On a board that holds
    // no dots and no wrong marks, the result is true.
    if (game.wrongMarks > 0) return false;
    for (int i = 0; i < kCellCount; ++i)
        if (game.solution[std::size_t(i)] == 1 && game.board[std::size_t(i)] == Dot) return false;
    return true;
}

}  // namespace

// Every choice draws from random_, seeded here, so one seed gives one sequence of choices for one
// sequence of window states. The four windows are held by reference and must outlive the player.
SoakPlayer::SoakPlayer(std::uint64_t seed, Tpuzzlemain& main, Tsettings& settings, Tinfo2& info, Twinst2& win)
    : random_(seed), main_(main), settings_(settings), info_(info), win_(win) {}

int SoakPlayer::NextPause() {
    // The info window's scroll runs on its own 50 ms timer, so events there leave it time to move.
    const int percent = QApplication::activeModalWidget() == &info_ ? 12 : 2;
    return chance(percent) ? 1 + below(40) : 0;
}

std::string SoakPlayer::Play() {
    // A popup is checked before the modal windows, so while one is open every event goes to it.
    if (QApplication::activePopupWidget() != nullptr) return playPopup();
    QWidget* modal = QApplication::activeModalWidget();
    // The tally is counted only when the modal window changes. One opening therefore counts once,
    // however many events are played inside it; closing a window and reopening it counts again.
    if (modal != lastModal_) {
        tally_.settingsOpened += modal == &settings_;
        tally_.infoOpened += modal == &info_;
        tally_.wins += modal == &win_;
        lastModal_ = modal;
    }
    if (modal == &settings_) return playSettings();
    if (modal == &info_) return playInfo();
    if (modal == &win_) return playWin();
    // With no modal window up and the main window hidden, this event does nothing but show it
    // again.
    if (!main_.isVisible()) {
        main_.show();
        return "main window shown again after it closed";
    }
    return playMain();
}

int SoakPlayer::pick(std::initializer_list<int> weights) {
    // Returns an index into weights, each index chosen with odds of its weight over the total. For
    // example, pick({50, 35, 15}) returns 1 about 35 times in 100.
    std::discrete_distribution<int> choice(weights.begin(), weights.end());
    return choice(random_);
}

// Uniform from 0 to n - 1, so n must be at least 1.
int SoakPlayer::below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

// x runs from box.x() to box.x() + width - 1, and y likewise. For kOk that is x from 288 to 355
// and y from 213 to 230.
QPoint SoakPlayer::inside(QRect box) { return {box.x() + below(box.width()), box.y() + below(box.height())}; }

Qt::MouseButton SoakPlayer::anyButton() {
    const std::array buttons = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    return buttons[std::size_t(pick({50, 35, 15}))];
}

QString SoakPlayer::anyTitle() {
    // Now and then one wider than the screen.
    if (chance(4)) return QStringLiteral("Quill parade, Harrow field ").repeated(8 + below(60));
    // Otherwise one of the 24 fixed texts, each equally likely.
    return QString::fromUtf16(kTexts[std::size_t(below(int(kTexts.size())))]);
}

std::string SoakPlayer::playMain() {
    QWindow* window = main_.windowHandle();
    // Now and then the player works at the picture until it is finished, or something gets in the way.
    if (solvingStreak_ == 0 && chance(1)) solvingStreak_ = 2 * kCellCount;
    // The streak counts down one per event. It ends early once the picture is complete, and the
    // reset below then lets a later streak start.
    if (solvingStreak_ > 0 && !PictureComplete(Game())) {
        --solvingStreak_;
        // Wrong marks are put right first, and strokes fill the picture's cells: the last fill then often
        // comes from a stroke's move.
        return OnlyEmptyCellsMissing(Game()) || chance(30) ? solvingStroke() : solvingPress(true);
    }
    solvingStreak_ = 0;
    // Seventeen weights, one per case from 0 to 16, with default as 16. They total 102, so a plain
    // board press comes about 22 times in 102.
    switch (pick({22, 12, 5, 4, 10, 6, 3, 4, 4, 1, 1, 2, 2, 1, 5, 8, 12})) {
        // In 90 of 100 such presses, the pointer sits where the press is.
        case 0: return pressBoard(anyButton(), inside(kBoard), !chance(10));
        case 1: return solvingPress();
        case 2: {
            const QPoint at = inside(kBoard);
            const Qt::MouseButton button = anyButton();
            // The real cursor is set before the event, so a handler that reads the pointer's
            // position sees this same point.
            QCursor::setPos(main_.mapToGlobal(at));
            input_.doubleClick(window, at, button);
            return Describe((std::string("double ") + ButtonName(button) + " press").c_str(), at);
        }
        case 3: return drag();
        case 4: {
            // 80 times in 100 the point is on the board; otherwise it is anywhere up to 60 pixels
            // around the window.
            const QPoint at = chance(80) ? inside(kBoard) : inside(kMainWindow.adjusted(-60, -60, 60, 60));
            QCursor::setPos(main_.mapToGlobal(at));
            input_.move(window, at);
            return Describe("move", at);
        }
        case 5: {
            // Off the board: the clues, the title, the background, or beyond the window's edges.
            const QPoint at = inside(kMainWindow.adjusted(-40, -40, 40, 40));
            const Qt::MouseButton button = anyButton();
            QCursor::setPos(main_.mapToGlobal(at));
            input_.click(window, at, button);
            return Describe((std::string(ButtonName(button)) + " press off the board").c_str(), at);
        }
        case 6: {
            const QPoint at = inside(chance(50) ? kKnopSettings : kKnopInfo);
            input_.doubleClick(window, at, Qt::LeftButton);
            return Describe("double click on a button", at);
        }
        case 7: return clickIn(main_, kKnopSettings, "knopsettings");
        case 8: return clickIn(main_, kKnopInfo, "knopinfo");
        // Both quit paths are counted as soon as they are sent, whatever the window then does.
        case 9:
            ++tally_.quits;
            return clickIn(main_, kKnopQuit, "knopquit");
        case 10:
            ++tally_.quits;
            window->close();
            return "main window closed by its title bar";
        case 11: {
            const Qt::Key key = kEditKeys[std::size_t(below(int(kEditKeys.size())))];
            input_.key(window, key, key == Qt::Key_Z ? QStringLiteral("z") : QString());
            return "key on the main window";
        }
        case 12:
            // Minimised and restored: the window system asks for a paint.
            main_.hide();
            main_.show();
            return "main window hidden and shown";
        case 13: {
            // x from -150 to 749 and y from -100 to 599, so the window can end up partly off the
            // screen.
            const QPoint to(below(900) - 150, below(700) - 100);
            main_.move(to);
            return Describe("main window moved", to);
        }
        case 14: return tickAnimation();
        case 15: return stroke();
        default: {
            const BoardKey& pressed = kBoardKeys[std::size_t(below(int(kBoardKeys.size())))];
            input_.key(window, pressed.key, QString::fromLatin1(pressed.text), pressed.modifiers);
            return "board key " + std::to_string(int(pressed.key)) + " with modifiers " +
                   std::to_string(int(pressed.modifiers));
        }
    }
}

std::string SoakPlayer::pressBoard(Qt::MouseButton button, QPoint at, bool pointerThere) {
    // The handler reads the pointer itself; it may have moved on by then.
    const QPoint pointer = pointerThere ? at : inside(kMainWindow.adjusted(-30, -30, 30, 30));
    QCursor::setPos(main_.mapToGlobal(pointer));
    input_.click(main_.windowHandle(), at, button);
    return Describe((std::string(ButtonName(button)) + " press, pointer " + std::to_string(pointer.x()) + "," +
                     std::to_string(pointer.y()))
                        .c_str(),
                    at);
}

std::string SoakPlayer::solvingPress(bool marksOnly) {
    // A cell that disagrees with the picture, so that play reaches finished pictures now and then.
    const GameState& game = Game();
    std::vector<int> wrong;
    for (int i = 0; i < kCellCount; ++i) {
        const CellState mark = game.board[std::size_t(i)];
        // A cell disagrees when it is full but its solution is not 1, or not full while its
        // solution is 1. A dot on a cell whose solution is 0 does not disagree.
        const bool disagrees = (mark == Full) != (game.solution[std::size_t(i)] == 1);
        if (disagrees && (!marksOnly || mark != Empty)) wrong.push_back(i);
    }
    // With no disagreeing cell, a middle press somewhere on the board is played instead, so the
    // event is still spent.
    if (wrong.empty()) return pressBoard(Qt::MiddleButton, inside(kBoard), true);
    const int cell = wrong[std::size_t(below(int(wrong.size())))];
    // The cell index divided by kBoardSide gives the tile across and the remainder the tile down.
    // With a side of 10, for example, cell 23 is tile 2 across and tile 3 down.
    const QPoint centre(TileMiddle(cell / kBoardSide), TileMiddle(cell % kBoardSide));
    return pressBoard(Qt::LeftButton, centre, true);
}

std::string SoakPlayer::drag() {
    // A held left button drags the guide bars past the board, and its release lands anywhere.
    QWindow* window = main_.windowHandle();
    QPoint at = inside(kBoard);
    QCursor::setPos(main_.mapToGlobal(at));
    input_.press(window, at, Qt::LeftButton);
    // One to six moves, each anywhere up to 80 pixels around the window. The release then comes at
    // the last of them.
    const int moves = 1 + below(6);
    for (int i = 0; i < moves; ++i) {
        at = inside(kMainWindow.adjusted(-80, -80, 80, 80));
        QCursor::setPos(main_.mapToGlobal(at));
        input_.move(window, at);
    }
    input_.release(window, at, Qt::LeftButton);
    return Describe(("drag of " + std::to_string(moves) + " moves, released").c_str(), at);
}

std::string SoakPlayer::stroke() {
    // Pressed on a cell, then through points along its lines, anywhere on the board, or beyond the window.
    const Qt::MouseButton button = chance(60) ? Qt::LeftButton : Qt::RightButton;
    const QPoint pressAt = inside(kBoard);
    // Now and then the pointer has moved on by the time the press is handled.
    const QPoint pointer = chance(90) ? pressAt : inside(kMainWindow.adjusted(-30, -30, 30, 30));
    // One to five moves.
    std::vector<QPoint> moves(std::size_t(1 + below(5)));
    for (QPoint& at : moves) {
        // Weights 4, 4, 3 and 2 of 13: along the press row, along its column, anywhere on the
        // board, or anywhere around the window.
        switch (pick({4, 4, 3, 2})) {
            case 0: at = {inside(kMainWindow.adjusted(-80, 0, 80, 0)).x(), pressAt.y()}; break;
            case 1: at = {pressAt.x(), inside(kMainWindow.adjusted(0, -80, 0, 80)).y()}; break;
            case 2: at = inside(kBoard); break;
            default: at = inside(kMainWindow.adjusted(-80, -80, 80, 80)); break;
        }
    }
    return holdAlong(button, pressAt, pointer, moves);
}

std::string SoakPlayer::solvingStroke() {
    // A fill from a missing cell of the picture along one of its lines, as far as no blank cell would be
    // filled, the way that fills the most: the last missing cells are often met by a move, not by a press.
    const GameState& game = Game();
    const auto missing = [&](Cell cell) {
        const auto i = std::size_t(CellIndex(cell.column, cell.row));
        return game.board[i] == Empty && game.solution[i] == 1;
    };
    // Every missing cell is collected, column by column; the stroke starts from one of them at
    // random.
    std::vector<Cell> starts;
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row)
            if (missing({column, row})) starts.push_back({column, row});
    // With nothing missing, solvingPress takes over; it either corrects a wrong cell or presses
    // the middle button at random.
    if (starts.empty()) return solvingPress();
    const Cell first = starts[std::size_t(below(int(starts.size())))];
    const std::array<QPoint, 4> ways = {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    // The random direction is kept only if no direction fills anything. In that case most stays 0
    // and last stays first.
    QPoint way = ways[std::size_t(below(4))];
    Cell last = first;
    int most = 0;
    for (const QPoint w : ways) {
        Cell end = first;
        int filled = 0;
        // Walks from first until the board's edge or an empty cell whose solution is 0, passing
        // over other cells and counting each missing one. For example, if the next two cells are
        // missing and the third is blank in the picture, the walk counts 2 and ends on the second.
        for (;;) {
            const Cell next{end.column + w.x(), end.row + w.y()};
            if (next.column < 0 || next.column >= kBoardSide || next.row < 0 || next.row >= kBoardSide) break;
            const auto i = std::size_t(CellIndex(next.column, next.row));
            if (game.board[i] == Empty && game.solution[i] == 0) break;
            filled += missing(next);
            end = next;
        }
        // The test is strict, so on a tie the earlier of right, left, down and up wins.
        if (filled > most) {
            most = filled;
            way = w;
            last = end;
        }
    }
    const QPoint pressAt(TileMiddle(first.column), TileMiddle(first.row));
    QPoint end(TileMiddle(last.column), TileMiddle(last.row));
    // At the board's edge, sometimes on past it and out of the window.
    const bool atEdge = last.column + way.x() < 0 || last.column + way.x() >= kBoardSide || last.row + way.y() < 0 ||
                        last.row + way.y() >= kBoardSide;
    // Only when something was filled: then half the time the end is pushed 120 pixels further on,
    // so a way of (1, 0) adds 120 to x.
    if (most > 0 && atEdge && chance(50)) end += way * 120;
    std::vector<QPoint> moves;
    // Half the time a move to the midpoint comes first, so a stroke has one or two moves and
    // always ends on end.
    if (chance(50)) moves.push_back((pressAt + end) / 2);
    moves.push_back(end);
    return "solving " + holdAlong(Qt::LeftButton, pressAt, pressAt, moves);
}

std::string SoakPlayer::holdAlong(Qt::MouseButton button, QPoint pressAt, QPoint pointer,
                                  const std::vector<QPoint>& moves) {
    QWindow* window = main_.windowHandle();
    // The cursor goes to pointer, which may differ from the press point, before the press is sent.
    ++tally_.strokes;
    QCursor::setPos(main_.mapToGlobal(pointer));
    input_.press(window, pressAt, button);
    // A win shows its window inside the handler of the move that finished the picture.
    const int winsBefore = tally_.wins;
    for (const QPoint at : moves) {
        QCursor::setPos(main_.mapToGlobal(at));
        input_.move(window, at);
    }
    tally_.winsMidStroke += tally_.wins - winsBefore;
    // moves.back() needs at least one move; both callers always supply one or more.
    input_.release(window, moves.back(), button);
    const auto place = [](QPoint at) { return std::to_string(at.x()) + "," + std::to_string(at.y()); };
    return std::string(ButtonName(button)) + " stroke pressed at " + place(pressAt) + " (pointer " + place(pointer) +
           "), " + std::to_string(moves.size()) + " moves, released at " + place(moves.back());
}

std::string SoakPlayer::playSettings() {
    QWindow* window = settings_.windowHandle();
    // A pending megabyte paste, set by PasteMegabyteSoon, replaces the random choice for one
    // event.
    if (megabyteDue_) {
        megabyteDue_ = false;
        ++tally_.megabytePastes;
        return pasteText(MegabyteTitle());
    }
    // Twelve weights totalling 60; plain typing comes 14 times in 60.
    switch (pick({14, 3, 3, 10, 6, 4, 4, 3, 5, 2, 3, 3})) {
        case 0: return typeText(anyTitle());
        case 1: {
            // From an input method: committed as a whole, control characters and all.
            QObject* focus = QGuiApplication::focusObject();
            if (focus == nullptr) return "input method with nothing focused";
            QInputMethodEvent commit;
            commit.setCommitString(anyTitle());
            QCoreApplication::sendEvent(focus, &commit);
            return "input method commit";
        }
        case 2: {
            // Two pastes in 100 here are the megabyte text.
            const bool megabyte = chance(2);
            if (megabyte) ++tally_.megabytePastes;
            return pasteText(megabyte ? MegabyteTitle() : anyTitle());
        }
        case 3: return editKey();
        case 4: return clickIn(settings_, kSoundBox, "sound box");
        case 5: return clickIn(settings_, kOk, "OK");
        case 6: return clickIn(settings_, kCancel, "Cancel");
        case 7:
            window->close();
            return "settings closed by its title bar";
        case 8: {
            const QPoint at = inside(kSecondaryWindow.adjusted(-20, -20, 20, 20));
            const Qt::MouseButton button = anyButton();
            input_.click(window, at, button);
            return Describe((std::string(ButtonName(button)) + " click in the settings window").c_str(), at);
        }
        case 9: return clickIn(settings_, kChooserArrow, "chooser's arrow");
        case 10: return clickBlockedMain();
        default: return tickAnimation();
    }
}

std::string SoakPlayer::typeText(const QString& text) {
    QWindow* window = settings_.windowHandle();
    // The select-all comes first, so the typed text replaces the chooser's text instead of adding
    // to it.
    if (replacesChooserText()) input_.key(window, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
    // One key event per UTF-16 unit: a surrogate pair is sent as two events, each with
    // Key_unknown.
    for (const QChar c : text) input_.key(window, Qt::Key_unknown, QString(c));
    // The label shows at most the first 40 units and adds the full length when the text is longer.
    const std::string shown = text.left(40).toStdString();
    return "typed \"" + shown + "\"" + (text.size() > 40 ? " (" + std::to_string(text.size()) + " characters)" : "");
}

std::string SoakPlayer::pasteText(const QString& text) {
    QWindow* window = settings_.windowHandle();
    // The clipboard is set before the paste key, so Ctrl+V inserts exactly this text.
    QGuiApplication::clipboard()->setText(text);
    if (replacesChooserText()) input_.key(window, Qt::Key_A, QStringLiteral("a"), Qt::ControlModifier);
    input_.key(window, Qt::Key_V, QStringLiteral("v"), Qt::ControlModifier);
    return "pasted " + std::to_string(text.size()) + " characters";
}

bool SoakPlayer::replacesChooserText() {
    // Most often, as a player does who types a title; always over a huge one, which makes Qt's edit
    // field slow at every key.
    return chance(60) || settings_.ComboBox1()->currentText().size() > 4096;
}

std::string SoakPlayer::editKey() {
    const Qt::Key key = kEditKeys[std::size_t(below(int(kEditKeys.size())))];
    const Qt::KeyboardModifiers modifiers = kModifiers[std::size_t(below(int(kModifiers.size())))];
    // Key_Space carries " " and Key_Z carries "z"; all other keys go without text.
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : key == Qt::Key_Z ? QStringLiteral("z") : QString();
    input_.key(settings_.windowHandle(), key, text, modifiers);
    return "key " + std::to_string(int(key)) + " with modifiers " + std::to_string(int(modifiers));
}

std::string SoakPlayer::playPopup() {
    // Play calls this only while a popup is active, so popup is not null here.
    QWidget* popup = QApplication::activePopupWidget();
    QWindow* window = popup->windowHandle();
    switch (pick({3, 3, 4, 4, 2})) {
        case 0: input_.key(window, Qt::Key_Escape); return "popup: escape";
        case 1: input_.key(window, Qt::Key_Return); return "popup: return";
        case 2: input_.key(window, chance(50) ? Qt::Key_Up : Qt::Key_Down); return "popup: arrow key";
        case 3: {
            // The popup's own rect, in its own coordinates, so the click lands inside the popup.
            const QPoint at = inside(popup->rect());
            input_.click(window, at);
            return Describe("popup: click", at);
        }
        default: {
            const QPoint at = inside(kSecondaryWindow);
            input_.click(settings_.windowHandle(), at);
            return Describe("popup: click beside it", at);
        }
    }
}

std::string SoakPlayer::playInfo() {
    QWindow* window = info_.windowHandle();
    // Weights totalling 48: each scroll arrow is clicked 12 times in 48.
    switch (pick({12, 12, 2, 4, 3, 4, 4, 2, 2, 3})) {
        case 0: return clickIn(info_, kUpArrow, "knopupx");
        case 1: return clickIn(info_, kDownArrow, "knopdownx");
        case 2: return clickIn(info_, kLinks, "a link area");
        case 3: return clickIn(info_, kInfoOk, "info OK");
        case 4:
            window->close();
            return "info closed by its title bar";
        case 5: {
            const QPoint at = inside(kSecondaryWindow.adjusted(-20, -20, 20, 20));
            const Qt::MouseButton button = anyButton();
            input_.click(window, at, button);
            return Describe((std::string(ButtonName(button)) + " click in the info window").c_str(), at);
        }
        case 6: {
            const QPoint at = inside(kSecondaryWindow);
            input_.move(window, at);
            return Describe("hover in the info window", at);
        }
        case 7: input_.key(window, kEditKeys[std::size_t(below(int(kEditKeys.size())))]); return "key on info";
        case 8: return clickBlockedMain();
        default: return tickAnimation();
    }
}

std::string SoakPlayer::playWin() {
    QWindow* window = win_.windowHandle();
    // Weights totalling 29: an animation tick comes 8 times in 29.
    switch (pick({5, 5, 3, 3, 2, 3, 8})) {
        case 0: return clickIn(win_, kWinBackground, "win background");
        case 1: return clickIn(win_, kWinFrames, "win frame area");
        case 2:
            window->close();
            return "win closed by its title bar";
        case 3: {
            const QPoint at = inside(kWinWindow.adjusted(-20, -20, 20, 20));
            const Qt::MouseButton button = anyButton();
            input_.click(window, at, button);
            return Describe((std::string(ButtonName(button)) + " click in the win window").c_str(), at);
        }
        case 4: input_.key(window, kEditKeys[std::size_t(below(int(kEditKeys.size())))]); return "key on win";
        case 5: return clickBlockedMain();
        default: return tickAnimation();
    }
}

std::string SoakPlayer::clickBlockedMain() {
    // The modal window above keeps these from the main window.
    const QPoint at = inside(kMainWindow);
    // The cursor is moved to the point as well, matching the event's position.
    QCursor::setPos(main_.mapToGlobal(at));
    input_.click(main_.windowHandle(), at, anyButton());
    return Describe("click on the main window under a modal one", at);
}

std::string SoakPlayer::tickAnimation() {
    const int ticks = 1 + below(3);
    // Timer1Timer is called directly, once to three times, so the win window's animation steps
    // whatever window is on top.
    for (int i = 0; i < ticks; ++i) win_.Timer1Timer();
    return std::to_string(ticks) + " animation ticks";
}

std::string SoakPlayer::clickIn(QWidget& window, QRect box, const char* what) {
    const QPoint at = inside(box);
    // The button is left to the default of input_.click.
    input_.click(window.windowHandle(), at);
    return Describe((std::string("click on ") + what).c_str(), at);
}

}  // namespace korv::test
