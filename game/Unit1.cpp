// Main window: layout, the paint cycle, board drawing, the handlers of its buttons and board, and its keys.
#include "game/Unit1.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <QBrush>
#include <QCursor>
#include <QKeyEvent>
#include <QPalette>
#include <QShowEvent>
#include <QStringEncoder>

#include "game/BoardGeometry.h"
#include "game/Cues.h"
#include "game/Hint.h"
#include "game/StoredText.h"
#include "game/StoredTexts.h"
#include "media/PlayCue.h"
#include "ui/ExposeHook.h"
#include "ui/FitToContent.h"
#include "windows/AssetImage.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

namespace korv {

namespace {

// The guide bars' red, so that the bars and the outline read as one mark of the cursor.
constexpr QRgb kOutlineColour = 0xF80404;
// Blink ticks of a hint: eight of 125 ms.
constexpr int kHintBlinkTicks = 8;

// Room for any title a player is likely to type, so that a paint allocates nothing in play.
constexpr std::size_t kTitleCapacity = 256;

// The chooser's text as bytes, kept between paints.
std::string& ChooserBytes() {
    static std::string bytes = [] {
        std::string reserved;
        reserved.reserve(kTitleCapacity);
        return reserved;
    }();
    return bytes;
}

void ReadUtf8(const QString& text, std::string& out) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    out.resize(static_cast<std::size_t>(encoder.requiredSpace(text.size())));
    const char* end = encoder.appendToBuffer(out.data(), text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::optional<CursorMove> CursorKey(int key) {
    switch (key) {
        case Qt::Key_Left: return CursorMove::Left;
        case Qt::Key_Right: return CursorMove::Right;
        case Qt::Key_Up: return CursorMove::Up;
        case Qt::Key_Down: return CursorMove::Down;
        case Qt::Key_Home: return CursorMove::RowStart;
        case Qt::Key_End: return CursorMove::RowEnd;
        case Qt::Key_PageUp: return CursorMove::ColumnStart;
        case Qt::Key_PageDown: return CursorMove::ColumnEnd;
        default: return std::nullopt;
    }
}

std::optional<Button> PressKey(int key) {
    switch (key) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return Button::Left;
        case Qt::Key_X:
        case Qt::Key_Period: return Button::Right;
        default: return std::nullopt;
    }
}

Button BoardButton(ui::MouseButton button) {
    switch (button) {
        case ui::MouseButton::Left: return Button::Left;
        case ui::MouseButton::Right: return Button::Right;
        case ui::MouseButton::Other: break;
    }
    return Button::Middle;
}

// The digits' top two rows below the box's top, in either face: the narrow face keeps more room above its
// digits, and aligned to the top its clues would stand a row lower than their neighbours.
const ui::LabelStyle kClueStyle{.families = {QStringLiteral("Arial")},
                                .pixelSize = 9,
                                .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                .inkTop = 2};
// Two digits of the clue face fill the 10-pixel box edge to edge and run into the next clue ("1310"); a
// narrow face, a little tighter still, leaves a blank column at each edge and one between the digits.
const ui::LabelStyle kTwoDigitClueStyle{.families = {QStringLiteral("Nimbus Sans Narrow")},
                                        .pixelSize = 9,
                                        .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                        .letterSpacing = -0.5,
                                        .inkTop = 2};

ui::Label* ClueLabel(QWidget* window, const char* family, int line, int slot, QRect box) {
    auto* label = new ui::Label(window, box, kClueStyle);
    label->setObjectName(QString::asprintf("%s%02dx%02d", family, line, slot));
    return label;
}

void SetClueText(ui::Label* label, std::int32_t clue) {
    ClueTextBuffer digits;
    const std::string_view text = ClueText(clue, digits);
    const QLatin1StringView latin(text.data(), static_cast<qsizetype>(text.size()));
    // Compared first, so that a paint of the game in play builds no strings.
    if (label->text() == latin) return;
    static const QFont oneDigit = ui::Label::FontOf(kClueStyle);
    static const QFont twoDigits = ui::Label::FontOf(kTwoDigitClueStyle);
    label->setFont(text.size() > 1 ? twoDigits : oneDigit);
    label->setText(latin);
}

}  // namespace

Tpuzzlemain::Tpuzzlemain() {
    Game().currentPuzzle.reserve(kTitleCapacity);
    setWindowTitle(QStringLiteral("Brannock's Korvanite puzzle"));
    new ui::FitToContent(this);

    achtergrond = new ui::Picture(this, QRect(0, 0, 348, 348), AssetImage("main/achtergrond.jpg"));
    // A title wider than the artwork widens the window: the strip beyond carries the artwork's right edge on,
    // where the toolkit's light grey would leave the white title almost unreadable.
    QPalette ground = palette();
    ground.setBrush(QPalette::Window, QBrush(achtergrond->pixels().copy(347, 0, 1, 348)));
    setPalette(ground);
    leeg = new ui::Picture(this, QPoint(8, 0), AssetImage("tiles/leeg.bmp"));
    vol = new ui::Picture(this, QPoint(24, 0), AssetImage("tiles/vol.bmp"));
    punt = new ui::Picture(this, QPoint(40, 0), AssetImage("tiles/punt.bmp"));
    for (ui::Picture* tile : {leeg, vol, punt}) tile->hide();

    PaintBox1 = new ui::PaintBox(this, QRect(kBoardOrigin, kBoardOrigin, kBoardExtent, kBoardExtent));
    PaintBox1->setPressHandler([this](ui::MouseButton button, QPoint) { PaintBox1MouseDown(button); });
    PaintBox1->setMoveHandler([this](QPoint) { PaintBox1MouseMove(); });
    PaintBox1->setAccessibleName(QStringLiteral("Board"));
    PaintBox1->setAccessibleDescription(
        QStringLiteral("20 by 20 cells. Arrow keys, Home, End, Page Up and Page Down move the cursor; Space or "
                       "Enter fills or clears its cell, X or the full stop puts a dot; Ctrl+Z takes a move back, "
                       "Ctrl+Shift+Z or Ctrl+Y does it again."));
    cursorOutline = new ui::Outline(this, QColor(kOutlineColour));
    // About a second of blinking: the outline hides and shows again at every tick, and stays shown at the end.
    hintBlink_ = new ui::Timer(this, std::chrono::milliseconds(125), [this] {
        if (blinkTicksLeft_ == 0) return;
        --blinkTicksLeft_;
        cursorOutline->setVisible(blinkTicksLeft_ % 2 == 0);
    });

    for (int line = 1; line <= kBoardSide; ++line)
        for (int slot = 1; slot <= kClueSlotsShown; ++slot) {
            const QRect box(TileStart(line - 1), 81 - 10 * (slot - 1), 10, 12);
            bov[line - 1][slot - 1] = ClueLabel(this, "bov", line, slot, box);
        }
    for (int line = 1; line <= kBoardSide; ++line)
        for (int slot = 1; slot <= kClueSlotsShown; ++slot) {
            const QRect box(83 - 10 * (slot - 1), TileStart(line - 1) - 1, 10, 12);
            zyk[line - 1][slot - 1] = ClueLabel(this, "zyk", line, slot, box);
        }

    knopinfo = new ui::Picture(this, QPoint(172, 320), AssetImage("main/knopinfo.jpg"));
    knopinfo->setPointingHand(true);
    knopinfo->setClickHandler([this] { knopinfoClick(); });
    knopinfo->describe(QStringLiteral("Info"), QStringLiteral("Opens the help text, the legend and a worked example"));
    knopsettings = new ui::Picture(this, QPoint(96, 320), AssetImage("main/knopsettings.jpg"));
    knopsettings->setPointingHand(true);
    knopsettings->setClickHandler([this] { knopsettingsClick(); });
    knopsettings->describe(QStringLiteral("Settings"), QStringLiteral("Opens the choice of puzzle and the sound switch"));
    zyk0 = new ui::Picture(this, QPoint(kGuideBarStrip, kBoardOrigin), AssetImage("main/zyk0.jpg"));
    // The picture has two rows; the box shows the top one.
    bov0 = new ui::Picture(this, QRect(kBoardOrigin, kGuideBarStrip, kTileSide, 1), AssetImage("main/bov0.jpg"));
    knopquit = new ui::Picture(this, QPoint(248, 320), AssetImage("main/knopquit.jpg"));
    knopquit->setPointingHand(true);
    knopquit->setClickHandler([this] { knopquitClick(); });
    knopquit->describe(QStringLiteral("Quit"), QStringLiteral("Ends the game"));

    const ui::LabelStyle titleStyle{.families = {QStringLiteral("MS Sans Serif")},
                                    .pixelSize = 13,
                                    .bold = true,
                                    .colour = Qt::white,
                                    .alignment = Qt::AlignCenter,
                                    .fitWidthToText = true};
    Label15 = new ui::Label(this, QRect(kBoardOrigin, 10, 0, 16), titleStyle, QStringLiteral("Korvanite"));

    // The window system's paint requests, not the repaints that the controls ask for themselves.
    new ui::ExposeHook(this, [this] { FormPaint(); });
    setFocusPolicy(Qt::StrongFocus);
}

void Tpuzzlemain::FormPaint() {
    GameState& game = Game();
    const QString chooserText = settings->ComboBox1->currentText();
    std::string& chooser = ChooserBytes();
    ReadUtf8(chooserText, chooser);

    if (game.currentPuzzle.empty()) game.currentPuzzle = chooser;
    if (game.currentPuzzle != chooser) game.puzzleStarted = false;
    game.currentPuzzle = chooser;
    // Holds the same text as currentPuzzle now, without a round trip through bytes.
    Label15->setText(chooserText);
    game.soundOn = settings->CheckBoxsnd->isChecked();

    if (game.puzzleStarted) {
        for (int column = 0; column < kBoardSide; ++column)
            for (int row = 0; row < kBoardSide; ++row)
                DrawCell(column, row, game.board[static_cast<std::size_t>(CellIndex(column, row))]);
    } else {
        NewGame();
    }

    ComputeClues(game);
    ShowClues();
}

void Tpuzzlemain::NewGame() {
    GameState& game = Game();
    game.ResetCounters();
    StoredTextBuffer caption;
    const std::string_view readable = DecodeStoredText(kStoredCaption, caption);
    setWindowTitle(QString::fromUtf8(readable.data(), static_cast<qsizetype>(readable.size())));
    game.LoadSolution(game.currentPuzzle);
    game.ClearBoard();
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row) DrawCell(column, row, Empty);
    game.CountTargetMarks();
    game.history.Clear();
    if (game.soundOn) PlayCue(kNewGameCue);
    game.puzzleStarted = true;
}

void Tpuzzlemain::DrawCell(int column, int row, CellState state) {
    ui::Picture* tile = state == Full ? vol : state == Dot ? punt : leeg;
    // A tile copy asks Qt for a repaint, whose cost grows with the requests already pending: a cell
    // that shows its tile already is left alone, so a paint of the game in play asks for none.
    const ui::Picture*& shown = shownTile_[static_cast<std::size_t>(CellIndex(column, row))];
    if (shown == tile) return;
    shown = tile;
    PaintBox1->CopyImage(tile->pixels(), TileOffset(column), TileOffset(row));
}

void Tpuzzlemain::ShowClues() {
    const GameState& game = Game();
    for (int line = 1; line <= kBoardSide; ++line)
        for (int slot = 1; slot <= kClueSlotsShown; ++slot)
            SetClueText(bov[line - 1][slot - 1], LabelClue(game, ClueFamily::Column, line, slot));
    for (int line = 1; line <= kBoardSide; ++line)
        for (int slot = 1; slot <= kClueSlotsShown; ++slot)
            SetClueText(zyk[line - 1][slot - 1], LabelClue(game, ClueFamily::Row, line, slot));
}

void Tpuzzlemain::knopquitClick() {
    if (Game().soundOn) PlayCue(kClickCue);
    close();
}

void Tpuzzlemain::knopsettingsClick() {
    if (Game().soundOn) PlayCue(kClickCue);
    settings->ShowModal();
    FormPaint();
}

void Tpuzzlemain::knopinfoClick() {
    if (Game().soundOn) PlayCue(kClickCue);
    info2->ShowModal();
    FormPaint();
}

void Tpuzzlemain::PaintBox1MouseDown(ui::MouseButton button) {
    // The window system knows where the client area lies; no frame allowances are guessed.
    const QPoint client = mapFromGlobal(QCursor::pos());
    FollowPointer(client);
    Press(Game(), BoardButton(button), client.x(), client.y(), *this);
}

void Tpuzzlemain::PaintBox1MouseMove() {
    const QPoint client = mapFromGlobal(QCursor::pos());
    const GuideBarPositions place = GuideBarPlace(client.x(), client.y());
    zyk0->move(zyk0->x(), place.zyk0Top);
    bov0->move(place.bov0Left, bov0->y());
    FollowPointer(client);
}

bool Tpuzzlemain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // The keypad's arrows and Enter are the same keys.
    modifiers &= ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Z) {
        Undo(Game(), *this);
        return true;
    }
    if ((modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z) ||
        (modifiers == Qt::ControlModifier && key == Qt::Key_Y)) {
        Redo(Game(), *this);
        return true;
    }
    if (modifiers == Qt::ControlModifier && key == Qt::Key_N) {
        StartGeneratedPicture();
        return true;
    }
    if (modifiers != Qt::NoModifier) return false;
    if (key == Qt::Key_H) {
        ShowHint();
        return true;
    }
    if (const std::optional<CursorMove> move = CursorKey(key)) {
        PlaceCursor(CursorMoved(cursor_, *move));
        ShowOutline(cursor_);
        return true;
    }
    if (const std::optional<Button> button = PressKey(key)) {
        ShowOutline(cursor_);
        PressCell(Game(), *button, cursor_, *this);
        return true;
    }
    return false;
}

void Tpuzzlemain::PlaceCursor(Cell cell) {
    cursor_ = cell;
    const GuideBarPositions place = GuideBarPlaceOf(cell);
    zyk0->move(zyk0->x(), place.zyk0Top);
    bov0->move(place.bov0Left, bov0->y());
}

void Tpuzzlemain::ShowOutline(Cell cell) {
    cursorOutline->setGeometry(OutlineStart(cell.column), OutlineStart(cell.row), kOutlineSide, kOutlineSide);
    cursorOutline->show();
}

void Tpuzzlemain::HideOutline() {
    blinkTicksLeft_ = 0;
    cursorOutline->hide();
}

void Tpuzzlemain::ShowHint() {
    const std::optional<Hint> hint = FindHint(Game());
    if (!hint) return;
    const bool onItAlready = hinted_ && hinted_->column == cursor_.column && hinted_->row == cursor_.row &&
                             hint->cell.column == cursor_.column && hint->cell.row == cursor_.row;
    if (onItAlready && hint->kind == HintKind::Deduction) {
        hinted_.reset();
        blinkTicksLeft_ = 0;
        ShowOutline(cursor_);
        ApplyHint(Game(), *hint, *this);
        return;
    }
    PlaceCursor(hint->cell);
    ShowOutline(hint->cell);
    hinted_ = hint->cell;
    blinkTicksLeft_ = kHintBlinkTicks;
}

void Tpuzzlemain::StartGeneratedPicture() {
    settings->ChooseGeneratedPicture();
    FormPaint();
}

void Tpuzzlemain::FollowPointer(QPoint client) {
    if (const std::optional<Cell> cell = CellFromClient(client.x(), client.y())) cursor_ = *cell;
    HideOutline();
    hinted_.reset();
}

void Tpuzzlemain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keys play on the board from the start, without a click into the window first.
    if (!event->spontaneous()) {
        activateWindow();
        setFocus();
    }
}

void Tpuzzlemain::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void Tpuzzlemain::requestCue(const char* name) { PlayCue(name); }

void Tpuzzlemain::showTile(int column, int row, CellState state) { DrawCell(column, row, state); }

void Tpuzzlemain::showWinWindow() {
    winst2->ShowModal();
    FormPaint();
}

}  // namespace korv
