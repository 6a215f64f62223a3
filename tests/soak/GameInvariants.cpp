// The invariants of the counters, the board, the scroller, the animation and the windows.
#include "tests/soak/GameInvariants.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStringEncoder>

#include "game/BoardGeometry.h"
#include "game/GameUi.h"
#include "game/InfoScroller.h"
#include "game/Marking.h"
#include "game/StoredTexts.h"
#include "game/WinAnimation.h"
#include "tests/game/HistoryCounts.h"
#include "tests/game/ReadableText.h"

namespace korv::test {
namespace {

std::string Text(const QString& text) { return text.left(40).toStdString(); }

QString HelpLine(int number) {
    return QString::fromLatin1(ReadableText(InfoLines[static_cast<std::size_t>(number - 1)]));
}

std::string CellName(Cell cell) { return std::to_string(cell.column) + "," + std::to_string(cell.row); }

bool NewGameBoard(const GameState& game) {
    return game.correctMarks == 0 && game.wrongMarks == 0 &&
           std::all_of(game.board.begin(), game.board.end(), [](CellState s) { return s == Empty; });
}

}  // namespace

GameInvariants::GameInvariants(Tpuzzlemain& main, Tsettings& settings, Tinfo2& info, Twinst2& win)
    : main_(main), settings_(settings), info_(info), win_(win), lastBoard_(Game().board) {
    for (std::size_t i = 0; i < tekst_.size(); ++i)
        tekst_[i] = info_.findChild<ui::Label*>(QStringLiteral("tekst%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    main_.PaintBox1->installEventFilter(this);
    main_.installEventFilter(this);
}

bool GameInvariants::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched != main_.PaintBox1) {
        // A key on the main window changes at most one cell too: a press of the cursor's, a wrong mark taken
        // back, or an undo or a redo of one step (which may be a whole stroke); H may mark a step's cells of one line.
        if (type == QEvent::KeyPress) {
            ++boardPresses_;
            hintKeys_ += static_cast<const QKeyEvent&>(*event).key() == Qt::Key_H;
            released_ = false;
        }
        return false;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        ++boardPresses_;
        released_ = false;
        strokePressed(mouse);
    } else if (type == QEvent::MouseMove && (mouse.buttons() & (Qt::LeftButton | Qt::RightButton))) {
        ++strokeMoves_;
    } else if (type == QEvent::MouseButtonRelease) {
        strokeReleased(mouse);
    }
    return false;
}

void GameInvariants::strokePressed(const QMouseEvent& press) {
    strokeButton_ = Qt::NoButton;
    if (press.button() != Qt::LeftButton && press.button() != Qt::RightButton) return;
    strokeButton_ = press.button();
    // The event's place, not the pointer's: the pointer may have moved on by the time the press is handled.
    const QPoint client = main_.PaintBox1->mapTo(&main_, press.position().toPoint());
    strokeFirst_ = CellFromClient(client.x(), client.y());
    strokeBefore_ = Game().board;
}

void GameInvariants::strokeReleased(const QMouseEvent& release) {
    if (release.button() != strokeButton_) return;
    strokeButton_ = Qt::NoButton;
    const GameState& game = Game();
    std::vector<Cell> changed;
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row) {
            const auto i = static_cast<std::size_t>(CellIndex(column, row));
            if (game.board[i] != strokeBefore_[i]) changed.push_back({column, row});
        }
    // A press the paint box keeps from the game (the end of a double click begun elsewhere) changes nothing.
    if (changed.empty() || !strokeFirst_) return;
    // The release handler, which runs next, ends the stroke.
    released_ = release.buttons() == Qt::NoButton;
    const Cell first = *strokeFirst_;
    const auto at = [](Cell cell) { return static_cast<std::size_t>(CellIndex(cell.column, cell.row)); };
    const CellState from = strokeBefore_[at(first)];
    const CellState to = game.board[at(first)];
    if (from == to) {
        strokeBroken_.push_back("a stroke changed " + std::to_string(changed.size()) + " cells but not its first, " +
                                CellName(first));
        return;
    }
    // One line through the first cell: the row, unless a changed cell leaves it. The first fault is enough.
    const bool row = std::all_of(changed.begin(), changed.end(), [&](Cell c) { return c.row == first.row; });
    const std::string stroke = "a stroke from " + CellName(first) + (row ? " along its row" : " down its column");
    int low = kBoardSide;
    int high = -1;
    for (const Cell cell : changed) {
        if (row ? cell.row != first.row : cell.column != first.column) {
            strokeBroken_.push_back(stroke + " changed " + CellName(cell) + ", off that line");
            return;
        }
        if (strokeBefore_[at(cell)] != from || game.board[at(cell)] != to) {
            strokeBroken_.push_back(stroke + " changed " + CellName(cell) + " from " +
                                    std::to_string(strokeBefore_[at(cell)]) + " to " +
                                    std::to_string(game.board[at(cell)]) + ", not as its first cell");
            return;
        }
        const int along = row ? cell.column : cell.row;
        low = std::min(low, along);
        high = std::max(high, along);
    }
    // The cells a stroke reaches are one unbroken run of its line, however far the pointer jumped.
    for (int along = low; along <= high; ++along) {
        const Cell cell = row ? Cell{along, first.row} : Cell{first.column, along};
        if (strokeBefore_[at(cell)] == from && game.board[at(cell)] == from) {
            strokeBroken_.push_back(stroke + " passed over " + CellName(cell) + " and left it as it was");
            return;
        }
    }
}

std::vector<std::string> GameInvariants::Check() {
    std::vector<std::string> broken;
    checkCounters(broken);
    checkNothingLost(std::exchange(boardPresses_, 0), std::exchange(strokeMoves_, 0), std::exchange(hintKeys_, 0),
                     broken);
    checkHistory(broken);
    broken.insert(broken.end(), strokeBroken_.begin(), strokeBroken_.end());
    strokeBroken_.clear();
    // A release ends the stroke; only the keys leave one open.
    if (released_ && Ui().stroke) broken.push_back("a stroke still open after the release of its button");
    checkScroller(broken);
    checkAnimation(broken);
    checkWindows(broken);
    return broken;
}

void GameInvariants::checkCounters(std::vector<std::string>& broken) const {
    const GameState& game = Game();
    int right = 0;
    int wrong = 0;
    int target = 0;
    for (std::size_t i = 0; i < game.board.size(); ++i) {
        const CellState cell = game.board[i];
        if (cell != Empty && cell != Full && cell != Dot) broken.push_back("a cell holds " + std::to_string(cell));
        if (game.solution[i] != 0 && game.solution[i] != 1) broken.push_back("the solution holds a value not 0 or 1");
        target += game.solution[i] == 1;
        if (cell == Full) (game.solution[i] == 1 ? right : wrong) += 1;
    }
    if (game.correctMarks != right)
        broken.push_back("correctMarks " + std::to_string(game.correctMarks) + ", board " + std::to_string(right));
    if (game.wrongMarks != wrong)
        broken.push_back("wrongMarks " + std::to_string(game.wrongMarks) + ", board " + std::to_string(wrong));
    if (game.targetMarks != target)
        broken.push_back("targetMarks " + std::to_string(game.targetMarks) + ", solution " + std::to_string(target));
    if (game.correctMarks > game.targetMarks) broken.push_back("correctMarks above targetMarks");
}

void GameInvariants::checkNothingLost(int boardPresses, int strokeMoves, int hintKeys, std::vector<std::string>& broken) {
    const GameState& game = Game();
    int changed = 0;
    std::string cells;
    for (std::size_t i = 0; i < game.board.size(); ++i) {
        if (game.board[i] == lastBoard_[i]) continue;
        ++changed;
        cells += " " + std::to_string(i / kBoardSide) + "," + std::to_string(i % kBoardSide) + ":" +
                 std::to_string(lastBoard_[i]) + ">" + std::to_string(game.board[i]);
    }
    // A held button's moves reach whole lines, and an undo or a redo (which moves the history's taken-back
    // steps) a whole stroke: then the count is the history's to account for.
    const int takenBack = StepsTakenBack(game.history);
    const bool wholeStrokes = strokeMoves > 0 || takenBack != lastTakenBack_;
    const int allowed = wholeStrokes && boardPresses > 0 ? kCellCount : boardPresses + hintKeys * (kBoardSide - 1);
    if (changed > allowed && !NewGameBoard(game))
        broken.push_back(std::to_string(changed) + " cells changed by " + std::to_string(boardPresses) +
                         " presses and keys and " + std::to_string(strokeMoves) + " moves:" + cells);
    lastBoard_ = game.board;
    lastTakenBack_ = takenBack;
}

void GameInvariants::checkHistory(std::vector<std::string>& broken) {
    const GameState& game = Game();
    const int held = StepsInEffect(game.history) + StepsTakenBack(game.history);
    if (held == 0) historyFull_ = false;
    if (held == kHistoryCapacity) historyFull_ = true;
    const auto transition = [&](const MoveStep& step) {
        const auto i = static_cast<std::size_t>(CellIndex(step.column, step.row));
        return TransitionFor(step.button, static_cast<CellState>(step.before), game.solution[i]).after;
    };
    const auto name = [](const MoveStep& step) { return CellName({step.column, step.row}); };

    // Done again in order, each step taken back finds its cell as the step found it.
    std::array<CellState, kCellCount> board = game.board;
    MoveHistory redo = game.history;
    while (const std::optional<MoveStep> step = redo.DoAgain()) {
        CellState& cell = board[static_cast<std::size_t>(CellIndex(step->column, step->row))];
        if (cell != step->before) {
            broken.push_back("a step taken back at " + name(*step) + " would be done again over " +
                             std::to_string(cell) + ", not " + std::to_string(step->before));
            break;
        }
        cell = transition(*step);
    }
    // Taken back latest first, each step in effect finds its cell as its press left it, and all of them
    // together leave the empty board the game began with.
    board = game.board;
    MoveHistory undo = game.history;
    while (const std::optional<MoveStep> step = undo.TakeBack()) {
        CellState& cell = board[static_cast<std::size_t>(CellIndex(step->column, step->row))];
        if (cell != transition(*step)) {
            broken.push_back("the step in effect at " + name(*step) + " finds " + std::to_string(cell) +
                             ", not what its press made");
            return;
        }
        cell = static_cast<CellState>(step->before);
    }
    const auto marked = std::count_if(board.begin(), board.end(), [](CellState s) { return s != Empty; });
    if (marked > 0 && !historyFull_)
        broken.push_back(std::to_string(marked) + " marks that no step of the history made");
}

void GameInvariants::checkScroller(std::vector<std::string>& broken) const {
    const InfoScroller& scroller = Scroller();
    if (scroller.topLine < 1 || scroller.topLine > kLastTopLine)
        broken.push_back("topLine " + std::to_string(scroller.topLine));
    // The label on top, and the others 10 px apart below it in their cyclic order.
    const auto top = std::min_element(scroller.labelTop.begin(), scroller.labelTop.end());
    const auto first = static_cast<std::size_t>(top - scroller.labelTop.begin());
    if (*top < 22 || *top > 38) broken.push_back("top label at " + std::to_string(*top));
    for (std::size_t k = 0; k < tekst_.size(); ++k) {
        const std::size_t label = (first + k) % tekst_.size();
        if (scroller.labelTop[label] != *top + 10 * static_cast<int>(k))
            broken.push_back("tekst" + std::to_string(label + 1) + " not 10 px below the one above");
        if (tekst_[label]->y() != scroller.labelTop[label])
            broken.push_back("tekst" + std::to_string(label + 1) + " stands off the scroller's place");
        // The ten lines on screen are consecutive, once the first tick has given them their texts.
        if (scroller.labelLine[first] == 0) continue;
        const int line = scroller.topLine + static_cast<int>(k);
        if (scroller.labelLine[label] != line || tekst_[label]->text() != HelpLine(line))
            broken.push_back("line " + std::to_string(line) + " not in its place on screen");
    }
}

void GameInvariants::checkAnimation(std::vector<std::string>& broken) {
    const std::array<ui::Picture*, kWinFrameCount> frames = {win_.Image1, win_.Image2, win_.Image3, win_.Image4,
                                                             win_.Image5};
    const int next = Animation().nextFrame;
    if (next < 0 || next > kWinFrameCount) {
        broken.push_back("nextFrame " + std::to_string(next));
        return;
    }
    int up = 0;
    int frame = 0;
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (!frames[i]->isHidden()) {
            ++up;
            frame = static_cast<int>(i) + 1;
        }
    if (up != 1) {
        broken.push_back(std::to_string(up) + " animation frames up");
        return;
    }
    // The window shows what the latest change brought up, the frame before the next; Image1 before any change.
    // At 1 the next frame begins the first cycle or a later one: only a check that saw the cycle run tells.
    animationCycled_ = animationCycled_ || next >= 2;
    const int latest = next >= 2 ? next - 1 : next == 1 ? kWinFrameCount : 1;
    if (frame != latest && !(next == 1 && !animationCycled_ && frame == 1))
        broken.push_back("Image" + std::to_string(frame) + " up where the animation brought up Image" +
                         std::to_string(latest));
}

void GameInvariants::checkWindows(std::vector<std::string>& broken) const {
    const GameState& game = Game();
    int shown = 0;
    for (QWidget* window : std::initializer_list<QWidget*>{&settings_, &info_, &win_}) {
        if (!window->isVisible()) continue;
        ++shown;
        if (QApplication::activeModalWidget() != window)
            broken.push_back(window->windowTitle().toStdString() + " shown but not the modal window");
    }
    if (shown > 1) broken.push_back(std::to_string(shown) + " secondary windows shown at once");
    if (win_.isVisible() && !PictureComplete(game)) broken.push_back("win window shown over an unfinished picture");
    const Cell cursor = main_.cursor();
    if (cursor.column < 0 || cursor.column >= kBoardSide || cursor.row < 0 || cursor.row >= kBoardSide)
        broken.push_back("the cursor is off the board");
    else if (main_.cursorOutline->isVisible() &&
             main_.cursorOutline->pos() != QPoint(TileStart(cursor.column) - 1, TileStart(cursor.row) - 1))
        broken.push_back("the outline stands away from the cursor's cell");
    if (main_.width() > main_.screen()->availableGeometry().width())
        broken.push_back("main window " + std::to_string(main_.width()) + " px wide");
    // Encoded as the paint encodes the chooser's text, lone surrogates included.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArray title = encoder.encode(main_.Label15->text());
    if (game.puzzleStarted && std::string_view(title.data(), std::size_t(title.size())) != game.currentPuzzle)
        broken.push_back("Label15 shows \"" + Text(main_.Label15->text()) + "\", not the title in play");
}

std::vector<std::string> GameInvariants::CheckSurface() {
    std::vector<std::string> broken;
    const QImage& surface = main_.PaintBox1->surface();
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row) {
            const CellState state = Game().board[std::size_t(CellIndex(column, row))];
            const QImage& tile = (state == Full ? main_.vol : state == Dot ? main_.punt : main_.leeg)->pixels();
            int wrong = 0;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 10; ++x) wrong += surface.pixel(11 * column + x, 11 * row + y) != tile.pixel(x, y);
            if (wrong > 0)
                broken.push_back("cell " + std::to_string(column) + "," + std::to_string(row) + " drawn wrong");
        }
    return broken;
}

}  // namespace korv::test
