// Main window: layout, the paint cycle, board drawing, the handlers of its buttons and board, and its keys.
#include "windows/Unit1.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <QBrush>
#include <QDate>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <QWheelEvent>

#include "game/BoardGeometry.h"
#include "game/Catalogue.h"
#include "game/Cues.h"
#include "game/SpokenBoard.h"
#include "game/Stroke.h"
#include "game/StoredText.h"
#include "game/StoredTexts.h"
#include "media/PlayCue.h"
#include "ui/AccessibleControls.h"
#include "ui/AccessibleTable.h"
#include "ui/ExposeHook.h"
#include "ui/FitToContent.h"
#include "ui/OnScreen.h"
#include "ui/Zoom.h"
#include "windows/AssetImage.h"
#include "windows/ClueStrips.h"
#include "windows/Unit3.h"
#include "windows/info.h"
#include "windows/winst.h"

namespace korv {

namespace {

// The play clock's time: monotonic, so that a change of the system's clock neither adds nor takes play time.
std::int64_t ClockNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Today's date as the solved pictures keep it.
std::string Today() { return QDate::currentDate().toString(Qt::ISODate).toStdString(); }

// The guide bars' red, so that the bars and the outline read as one mark of the cursor.
constexpr QRgb kOutlineColour = 0xF80404;
// Marks that are wrong, or that no arrangement of a line's clue fits: apart from the cursor's red.
constexpr QRgb kErrorColour = 0xE06A00;
// A clue number the marks prove placed: faded into the clue panel, and struck through as well.
constexpr QRgb kCrossedOffColour = 0x9D99BE;
// Translucent, so that the numbers on it keep their colours.
constexpr QRgb kClueBandColour = 0xA0FFF07A;
// One zoom step a notch of the wheel; a touchpad's finer steps add up to notches.
constexpr int kWheelNotch = 120;
// Blink ticks of a hint: eight of 125 ms.
constexpr int kHintBlinkTicks = 8;

// The main window's artwork, and the window itself but for a title wider than it.
constexpr int kArtworkSide = 348;

// Room for any title a player is likely to type, so that a new game allocates nothing.
constexpr std::size_t kTitleCapacity = 256;

QString FromBytes(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::optional<CursorMove> CursorMoveOf(BoardAction action) {
    switch (action) {
        case BoardAction::Left: case BoardAction::StrokeLeft: return CursorMove::Left;
        case BoardAction::Right: case BoardAction::StrokeRight: return CursorMove::Right;
        case BoardAction::Up: case BoardAction::StrokeUp: return CursorMove::Up;
        case BoardAction::Down: case BoardAction::StrokeDown: return CursorMove::Down;
        case BoardAction::RowStart: return CursorMove::RowStart;
        case BoardAction::RowEnd: return CursorMove::RowEnd;
        case BoardAction::ColumnStart: return CursorMove::ColumnStart;
        case BoardAction::ColumnEnd: return CursorMove::ColumnEnd;
        default: return std::nullopt;
    }
}

bool IsStrokeStep(BoardAction action) {
    return action == BoardAction::StrokeLeft || action == BoardAction::StrokeRight || action == BoardAction::StrokeUp ||
           action == BoardAction::StrokeDown;
}

bool IsZoom(BoardAction action) {
    return action == BoardAction::ZoomIn || action == BoardAction::ZoomOut || action == BoardAction::ZoomReset;
}

Button BoardButton(ui::MouseButton button) {
    switch (button) {
        case ui::MouseButton::Left: return Button::Left;
        case ui::MouseButton::Right: return Button::Right;
        case ui::MouseButton::Other: break;
    }
    return Button::Middle;
}

// Pressed alone, a modifier belongs to the key that follows it.
bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

// The digits' top two rows below the box's top, in either face: the narrow face keeps more room above its
// digits, and aligned to the top its clues would stand a row lower than their neighbours. A column's numbers stand
// with their ink on the column's middle, whatever room their face keeps beside it.
const ui::LabelStyle kClueStyle{.families = {QStringLiteral("Arial")},
                                .pixelSize = 9,
                                .alignment = Qt::AlignHCenter | Qt::AlignTop,
                                .inkTop = 2,
                                .inkInset = 0,
                                .fallbackFaces = false,
                                .shaped = false};
// A row's numbers, one digit or two, end on one edge two pixels short of the box's right edge: a blank column before
// the strip's border, which is the box's last, and room for the widest two digits.
const ui::LabelStyle kRowClueStyle = [] {
    ui::LabelStyle style = kClueStyle;
    style.alignment = Qt::AlignRight | Qt::AlignTop;
    style.inkInset = 2;
    return style;
}();
// Two digits of the clue face fill the 10-pixel box edge to edge and run into the next clue ("1310"); a
// narrow face, a little tighter still, leaves a blank column at each edge of a column's box and one between the
// digits. Its OpenType
// file, which fontconfig names by the vendor "UKWN", draws darker than its Type 1 file ("urw") and loads faster;
// the family alone finds whichever file is installed.
const ui::LabelStyle kTwoDigitClueStyle{
    .families = {QStringLiteral("Nimbus Sans Narrow [UKWN]"), QStringLiteral("Nimbus Sans Narrow")},
    .pixelSize = 9,
    .alignment = Qt::AlignHCenter | Qt::AlignTop,
    .letterSpacing = -0.5,
    .inkTop = 2,
    .fallbackFaces = false};

// The artwork's last column, with its thin decorations smoothed away: laid side by side across the widened
// strip, a one-pixel line of a swirl would run on as a stray line. The median of each pixel and its
// neighbours above and below keeps the ground's gradient.
QImage EdgeStrip(const QImage& artwork) {
    constexpr int kReach = 3;
    const int column = artwork.width() - 1;
    const int height = artwork.height();
    QImage strip(1, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        std::array<int, 2 * kReach + 1> red{}, green{}, blue{};
        for (int d = -kReach; d <= kReach; ++d) {
            const QRgb p = artwork.pixel(column, std::clamp(y + d, 0, height - 1));
            const auto at = static_cast<std::size_t>(d + kReach);
            red[at] = qRed(p);
            green[at] = qGreen(p);
            blue[at] = qBlue(p);
        }
        for (auto* channel : {&red, &green, &blue})
            std::nth_element(channel->begin(), channel->begin() + kReach, channel->end());
        strip.setPixel(0, y, qRgb(red[kReach], green[kReach], blue[kReach]));
    }
    return strip;
}

// One family's labels of one style, named by family, line and slot; `box` gives the box of a line's slot.
template <typename BoxOf>
ui::LabelSet* ClueLabels(QWidget* window, const char* family, const ui::LabelStyle& style, BoxOf box) {
    std::vector<ui::LabelSet::Entry> entries;
    entries.reserve(static_cast<std::size_t>(kBoardSide * kClueSlotsShown));
    for (int line = 1; line <= kBoardSide; ++line)
        for (int slot = 1; slot <= kClueSlotsShown; ++slot) {
            // The C library's formatting: the toolkit's took a quarter of a millisecond for the 240 names.
            char name[16];
            std::snprintf(name, sizeof name, "%s%02dx%02d", family, line, slot);
            entries.push_back({QString::fromLatin1(name), box(line, slot)});
        }
    return new ui::LabelSet(window, style, std::move(entries));
}

void SetClueText(ui::LabelSet* labels, int entry, std::int32_t clue) {
    ClueTextBuffer digits;
    const std::string_view text = ClueText(clue, digits);
    const QLatin1StringView latin(text.data(), static_cast<qsizetype>(text.size()));
    // Compared first, so that a paint of the game in play builds no strings.
    if (labels->text(entry) == latin) return;
    static const QFont oneDigit = ui::Label::FontOf(kClueStyle);
    static const QFont twoDigits = ui::Label::FontOf(kTwoDigitClueStyle);
    labels->setFace(entry, text.size() > 1 ? twoDigits : oneDigit);
    labels->setText(entry, latin);
}

}  // namespace

Tpuzzlemain::Tpuzzlemain() {
    Game().currentPuzzle.reserve(kTitleCapacity);
    setWindowTitle(QStringLiteral("Brannock's Korvanite puzzle"));
    new ui::FitToContent(this);

    achtergrond = new ui::Picture(this, QRect(0, 0, kArtworkSide, kArtworkSide), AssetImage("main/achtergrond.jpg"));
    // A title wider than the artwork widens the window: the strip beyond carries the artwork's right edge on,
    // where the toolkit's light grey would leave the white title almost unreadable.
    edgeStrip_ = EdgeStrip(achtergrond->pixels());
    ShowGround();
    leeg = new ui::Picture(this, QPoint(8, 0), AssetImage("tiles/leeg.bmp"));
    vol = new ui::Picture(this, QPoint(24, 0), AssetImage("tiles/vol.bmp"));
    punt = new ui::Picture(this, QPoint(40, 0), AssetImage("tiles/punt.bmp"));
    for (ui::Picture* tile : {leeg, vol, punt}) tile->hide();

    PaintBox1 = new ui::PaintBox(this, QRect(kBoardOrigin, kBoardOrigin, kBoardExtent, kBoardExtent));
    // A press and a stroke's moves take the place the event happened at: read later, the pointer may have
    // moved on, and a fast stroke would begin on a cell the player never pressed.
    const QPoint boardOrigin(kBoardOrigin, kBoardOrigin);
    PaintBox1->setPressHandler(
        [this, boardOrigin](ui::MouseButton button, QPoint at) { PaintBox1MouseDown(button, at + boardOrigin); });
    PaintBox1->setMoveHandler([this, boardOrigin](QPoint at) { PaintBox1MouseMove(at + boardOrigin); });
    PaintBox1->setDragHandler([this, boardOrigin](QPoint at) { PaintBox1MouseDrag(at + boardOrigin); });
    PaintBox1->setReleaseHandler([this] { PaintBox1MouseUp(); });
    PaintBox1->setAccessibleName(QStringLiteral("Board"));
    PaintBox1->setAccessibleDescription(
        QStringLiteral("20 by 20 cells. Arrow keys, Home, End, Page Up and Page Down move the cursor; Space or "
                       "Enter fills or clears its cell, X or the full stop puts a dot; Shift with an arrow key "
                       "gives the next cell the same change; Ctrl+Z takes a move back, Ctrl+Shift+Z or Ctrl+Y "
                       "does it again; Ctrl+R starts the picture afresh; H gives a hint in three steps, the line to look at, then its "
                       "cells and why, then those cells marked; C crosses off the clues that the marks prove; R and Shift+R "
                       "read the cursor's row or column. A cell reads filled (the legend's Full (Marked)), dot "
                       "(the legend's Empty (with dot)) or empty."));
    cursorOutline = new ui::Outline(this, QColor(kOutlineColour));
    // Under the clue labels, which are made after them.
    rowClueBand = new ui::Band(this, QColor::fromRgba(kClueBandColour));
    columnClueBand = new ui::Band(this, QColor::fromRgba(kClueBandColour));
    hintView_ = new HintView(this);
    // About a second of blinking: the outline hides and shows again at every tick, and stays shown at the end.
    hintBlink_ = new ui::Timer(this, std::chrono::milliseconds(125), [this] {
        if (blinkTicksLeft_ == 0) return;
        --blinkTicksLeft_;
        cursorOutline->setVisible(blinkTicksLeft_ % 2 == 0);
    });

    bov = ClueLabels(this, "bov", kClueStyle,
                     [](int line, int slot) { return QRect(TileStart(line - 1), 81 - 10 * (slot - 1), 10, 12); });
    zyk = ClueLabels(this, "zyk", kRowClueStyle,
                     [](int line, int slot) { return QRect(83 - 10 * (slot - 1), TileStart(line - 1) - 1, 10, 12); });

    knopinfo = ui::PictureButton(this, QPoint(172, 320), AssetImage("main/knopinfo.jpg"),
        QStringLiteral("Info"), QStringLiteral("Opens the help text, the legend and a worked example"),
        [this] { knopinfoClick(); });
    knopsettings = ui::PictureButton(this, QPoint(96, 320), AssetImage("main/knopsettings.jpg"),
        QStringLiteral("Settings"), QStringLiteral("Opens the choice of puzzle, the sound switch and the clue help"),
        [this] { knopsettingsClick(); });
    zyk0 = new ui::Picture(this, QPoint(kGuideBarStrip, kBoardOrigin), AssetImage("main/zyk0.jpg"));
    // The picture has two rows; the box shows the top one.
    bov0 = new ui::Picture(this, QRect(kBoardOrigin, kGuideBarStrip, kTileSide, 1), AssetImage("main/bov0.jpg"));
    knopquit = ui::PictureButton(this, QPoint(248, 320), AssetImage("main/knopquit.jpg"),
        QStringLiteral("Quit"), QStringLiteral("Ends the game"),
        [this] { knopquitClick(); });

    const ui::LabelStyle titleStyle{.families = {QStringLiteral("MS Sans Serif")},
                                    .pixelSize = 13,
                                    .bold = true,
                                    .colour = Qt::white,
                                    .alignment = Qt::AlignCenter,
                                    .fitWidthToText = true};
    Label15 = new ui::Label(this, QRect(kBoardOrigin, 10, 0, 16), titleStyle, QStringLiteral("Korvanite"));

    // The window system's paint requests, not the repaints that the controls ask for themselves.
    new ui::ExposeHook(this, [this] { FormPaint(); });
    // The board has the keyboard, so that a screen reader's focus is on its cursor cell; its keys reach this window.
    PaintBox1->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(PaintBox1);
    setFocusPolicy(Qt::StrongFocus);
    // Tab goes from the board to the buttons as they stand, left to right.
    setTabOrder(PaintBox1, knopsettings);
    setTabOrder(knopsettings, knopinfo);
    setTabOrder(knopinfo, knopquit);
    // A new game told while a dialog had the keyboard waits for the board's focus.
    ui::ReadAsTable(PaintBox1, &boardReading_, [this] { TellScreenReader(); });
    Label15->setAccessibleDescription(QStringLiteral("The puzzle in play"));
    ui::ReadAsWindow(this, ui::WindowRole::Frame, {Label15, PaintBox1, knopsettings, knopinfo, knopquit});
    telling_.emplace(this, PaintBox1, Label15, boardReading_, cursor_);
}

void Tpuzzlemain::FormPaint() {
    GameState& game = Game();
    const Settings& chosen = Ui().settings;
    if (StartsNewGame(game, chosen.title)) {
        NewGame();
    } else {
        for (int column = 0; column < kBoardSide; ++column)
            for (int row = 0; row < kBoardSide; ++row)
                DrawCell(column, row, game.board[static_cast<std::size_t>(CellIndex(column, row))]);
    }
    // Unticked, and the looks plain since the last time: the paint of a game in play stays as cheap as ever.
    if (chosen.clueHelpOn || clueHelpShown_) ShowClueHelp();
    TellScreenReader();
    Changed();
}

void Tpuzzlemain::NewGame() {
    StartPuzzle(Game(), Ui().settings.title);
    ShowGameInPlay();
    clock_.Restart(ClockNow());
    hintsUsed_ = 0;
}

void Tpuzzlemain::ResumeGame(const SavedGame& saved) {
    RestoreGame(Game(), saved);
    ShowGameInPlay();
    PlaceCursor(saved.cursor);
    clock_.Restore(saved.playMilliseconds, PictureComplete(Game()), ClockNow());
    hintsUsed_ = saved.hintsUsed;
}

void Tpuzzlemain::ShowGameInPlay() {
    const GameState& game = Game();
    StoredTextBuffer caption;
    setWindowTitle(FromBytes(DecodeStoredText(kStoredCaption, caption)));
    // A title that names no picture replays the one in play: its title is the one shown, and the chooser's next.
    Ui().settings.title = game.currentPuzzle;
    EndStroke(Ui());
    Label15->setText(FromBytes(game.currentPuzzle));
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row)
            DrawCell(column, row, game.board[static_cast<std::size_t>(CellIndex(column, row))]);
    ShowClues();
    keyChange_.reset();
    telling_->newGame();
    if (Ui().settings.soundOn) PlayCue(kNewGameCue);
}

SavedGame Tpuzzlemain::KeptGame() const { return SaveGame(Game(), cursor_, clock_.Elapsed(ClockNow()), hintsUsed_); }

void Tpuzzlemain::StartAfresh() {
    EndStroke(Ui());
    if (const std::optional<StepCells> step = korv::StartAfresh(Game(), *this);
        step && ScreenReaderTelling::Listening())
        telling_->addWords(BoardReading::words(kStartedAfreshWords));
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
        for (int slot = 1; slot <= kClueSlotsShown; ++slot) {
            SetClueText(bov, ClueEntry(line, slot), LabelClue(game, ClueFamily::Column, line, slot));
            SetClueText(zyk, ClueEntry(line, slot), LabelClue(game, ClueFamily::Row, line, slot));
        }
}

void Tpuzzlemain::ShowClueHelp() {
    clueHelpShown_ = Ui().settings.clueHelpOn;
    for (int line = 0; line < kBoardSide; ++line) {
        ShowLineHelp(ClueFamily::Column, line);
        ShowLineHelp(ClueFamily::Row, line);
    }
    changedColumns_ = 0;
    changedRows_ = 0;
    PlaceClueBands();
}

void Tpuzzlemain::ShowChangedClueHelp() {
    const std::uint32_t columns = std::exchange(changedColumns_, 0);
    const std::uint32_t rows = std::exchange(changedRows_, 0);
    if (!clueHelpShown_) return;
    for (int line = 0; line < kBoardSide; ++line) {
        if (columns & (1u << line)) ShowLineHelp(ClueFamily::Column, line);
        if (rows & (1u << line)) ShowLineHelp(ClueFamily::Row, line);
    }
}

void Tpuzzlemain::ShowLineHelp(ClueFamily family, int line) {
    const GameState& game = Game();
    const LineRuns& runs = LineClue(game, family, line);
    // Unticked, every number reads as plain as it always did.
    const LineProgress progress = Ui().settings.clueHelpOn ? ReadLineProgress(game, family, line, clueSolver_) : LineProgress{};
    ui::LabelSet* labels = family == ClueFamily::Column ? bov : zyk;
    // Slot 1 stands next to the board and shows the line's last run.
    for (int slot = 0; slot < kClueSlotsShown; ++slot) {
        const int run = runs.count - 1 - slot;
        const bool crossed = run >= 0 && progress.crossedOff[static_cast<std::size_t>(run)];
        std::optional<QColor> colour;
        if (progress.contradicted) colour = QColor(kErrorColour);
        else if (crossed) colour = QColor(kCrossedOffColour);
        labels->setLook(ClueEntry(line + 1, slot + 1), colour, crossed);
    }
}

void Tpuzzlemain::PlaceClueBands() {
    if (!Ui().settings.clueHelpOn) {
        rowClueBand->hide();
        columnClueBand->hide();
        return;
    }
    ui::Place(rowClueBand, ClueStrip(ClueFamily::Row, cursor_.row));
    ui::Place(columnClueBand, ClueStrip(ClueFamily::Column, cursor_.column));
    rowClueBand->show();
    columnClueBand->show();
}

void Tpuzzlemain::knopquitClick() {
    if (Ui().settings.soundOn) PlayCue(kClickCue);
    close();
}

void Tpuzzlemain::knopsettingsClick() {
    if (Ui().settings.soundOn) PlayCue(kClickCue);
    settings->ShowModal();
    FormPaint();
}

void Tpuzzlemain::knopinfoClick() {
    if (Ui().settings.soundOn) PlayCue(kClickCue);
    info2->ShowModal();
    FormPaint();
}

void Tpuzzlemain::PaintBox1MouseDown(ui::MouseButton button, QPoint client) {
    if (const std::optional<Cell> cell = CellFromClient(client.x(), client.y())) CursorToPointer(cell);
    Press(Game(), Ui(), BoardButton(button), client.x(), client.y(), *this);
    AfterInput();
}

void Tpuzzlemain::PaintBox1MouseMove(QPoint client) {
    FollowPointer(client);
    // In a stroke the drag that follows marks the cell first: the reader then hears it once, with its new mark.
    if (!Ui().stroke) TellScreenReader();
}

void Tpuzzlemain::PaintBox1MouseDrag(QPoint client) {
    DragStroke(Game(), Ui(), LineFromClient(client.x()), LineFromClient(client.y()), *this);
    AfterInput();
}

void Tpuzzlemain::PaintBox1MouseUp() { EndStroke(Ui()); }

bool Tpuzzlemain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool boardKey = BoardKey(key, modifiers);
    AfterInput();
    return boardKey;
}

void Tpuzzlemain::AfterInput() {
    ShowChangedClueHelp();
    TellScreenReader();
    Changed();
}

bool Tpuzzlemain::BoardKey(int key, Qt::KeyboardModifiers modifiers) {
    if (IsModifierKey(key)) return false;
    const std::optional<BoardAction> action = BoardActionOf(key, modifiers);
    // Any key but the keys' stroke step and the zoom, which changes nothing of the game, ends the keys'
    // stroke: the next Shift+arrow begins a step of the history of its own.
    if (!action || !(IsStrokeStep(*action) || IsZoom(*action))) EndStroke(Ui());
    if (!action) return false;
    DoBoardAction(*action);
    return true;
}

void Tpuzzlemain::DoBoardAction(BoardAction action) {
    // A key that changes nothing says so, which a listener could not tell from a reader that lags; an undo or a
    // redo of a stroke says where (a single cell's new mark the telling says itself).
    const auto tellStep = [this](const std::optional<StepCells>& step, std::string_view nothing) {
        if (!ScreenReaderTelling::Listening()) return;
        if (!step) telling_->addWords(BoardReading::words(nothing));
        else if (step->cells.count() > 1) telling_->addWords(BoardReading::stepWords(*step));
    };
    if (const std::optional<CursorMove> move = CursorMoveOf(action)) {
        const Cell to = CursorMoved(cursor_, *move);
        if (to == cursor_ && ScreenReaderTelling::Listening())
            telling_->addWords(BoardReading::words(kEdgeOfTheBoardWords));
        PlaceCursor(to);
        ShowOutline(cursor_);
        if (IsStrokeStep(action) && keyChange_) StrokeStep(Game(), Ui(), *keyChange_, cursor_, *this);
        return;
    }
    switch (action) {
        case BoardAction::Fill:
        case BoardAction::Dot:
            ShowOutline(cursor_);
            keyChange_ = BeginStroke(Game(), Ui(), action == BoardAction::Fill ? Button::Left : Button::Right, cursor_, *this);
            break;
        case BoardAction::Undo: tellStep(Undo(Game(), *this), kNothingToUndoWords); break;
        case BoardAction::Redo: tellStep(Redo(Game(), *this), kNothingToRedoWords); break;
        case BoardAction::Hint: ShowHint(); break;
        case BoardAction::ClueHelp:
            Ui().settings.clueHelpOn = !Ui().settings.clueHelpOn;
            ShowClueHelp();
            ui::TellHeadersChanged(PaintBox1);
            if (ScreenReaderTelling::Listening())
                telling_->addWords(BoardReading::words(ClueHelpWords(Ui().settings.clueHelpOn)));
            break;
        case BoardAction::NewPicture: StartGeneratedPicture(); break;
        case BoardAction::StartAfresh: StartAfresh(); break;
        // Nothing changes: the cursor's row or column said, its words made only for a listener.
        case BoardAction::ReadRow:
            if (ScreenReaderTelling::Listening()) ui::Say(this, boardReading_.lineWords(ClueFamily::Row, cursor_.row));
            break;
        case BoardAction::ReadColumn:
            if (ScreenReaderTelling::Listening())
                ui::Say(this, boardReading_.lineWords(ClueFamily::Column, cursor_.column));
            break;
        // The buttons' keys, each as its button's click, cue included.
        case BoardAction::Info: knopinfoClick(); break;
        case BoardAction::Settings: knopsettingsClick(); break;
        case BoardAction::Quit: knopquitClick(); break;
        case BoardAction::ZoomIn: ZoomTo(ui::Zoom() + 1); break;
        case BoardAction::ZoomOut: ZoomTo(ui::Zoom() - 1); break;
        case BoardAction::ZoomReset: ZoomTo(ui::kLeastZoom); break;
        default: break;
    }
}

void Tpuzzlemain::PlaceCursor(Cell cell) {
    cursor_ = cell;
    MoveGuideBars(GuideBarPlaceOf(cell));
    PlaceClueBands();
}

void Tpuzzlemain::MoveGuideBars(GuideBarPositions place) {
    ui::Move(zyk0, QPoint(kGuideBarStrip, place.zyk0Top));
    ui::Move(bov0, QPoint(place.bov0Left, kGuideBarStrip));
}

void Tpuzzlemain::ShowOutline(Cell cell) {
    cursorOutline->setColour(QColor(kOutlineColour));
    ui::Place(cursorOutline, QRect(OutlineStart(cell.column), OutlineStart(cell.row), kOutlineSide, kOutlineSide));
    cursorOutline->show();
}

void Tpuzzlemain::HideOutline() {
    blinkTicksLeft_ = 0;
    cursorOutline->hide();
}

void Tpuzzlemain::ShowHint() {
    const std::optional<HintShown> hint = hintLesson_.Press(Game(), *this);
    if (!hint) return;
    if (hint->newHint) ++hintsUsed_;
    switch (hint->stage) {
        case HintStage::WrongMark:
            PlaceCursor(hint->wrongCell);
            ShowOutline(hint->wrongCell);
            cursorOutline->setColour(QColor(kErrorColour));
            blinkTicksLeft_ = kHintBlinkTicks;
            break;
        // The cell's new mark is all a reader hears, as after any press of the cursor's cell.
        case HintStage::WrongMarkTakenBack:
            blinkTicksLeft_ = 0;
            ShowOutline(cursor_);
            return;
        case HintStage::Line: hintView_->showLine(hint->line); break;
        case HintStage::Cells:
            hintView_->showLine(hint->line);
            hintView_->showCells(hint->line, hint->filled, hint->blanked);
            break;
        case HintStage::Marked: {
            const LineCells marked = hint->filled | hint->blanked;
            PlaceCursor(CellOfLine(hint->line, std::countr_zero(marked)));
            ShowOutline(cursor_);
            // The marks finished the picture: the win window has come and gone, and its words were the last.
            if (PictureComplete(Game())) return;
            break;
        }
    }
    const QString sentence = FromBytes(hint->sentence);
    hintView_->showSentence(hint->line, sentence);
    if (ScreenReaderTelling::Listening()) telling_->addWords(sentence);
}

void Tpuzzlemain::StartGeneratedPicture() {
    Ui().settings.title =
        NewNumberedTitle(FamilyOfTitle(Game().currentPuzzle), FromBytes(Ui().settings.title)).toStdString();
    FormPaint();
}

void Tpuzzlemain::FollowPointer(QPoint client) {
    const GuideBarPositions place = GuideBarPlace(client.x(), client.y());
    if (place == pointerPlace_) return;
    pointerPlace_ = place;
    MoveGuideBars(place);
    CursorToPointer(CellFromClient(client.x(), client.y()));
}

void Tpuzzlemain::CursorToPointer(std::optional<Cell> cell) {
    if (cell) cursor_ = *cell;
    HideOutline();
    PlaceClueBands();
}

void Tpuzzlemain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keys play on the board from the start, without a click into the window first.
    if (!event->spontaneous()) {
        activateWindow();
        setFocus();
    }
}

void Tpuzzlemain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange && event->type() != QEvent::WindowStateChange) return;
    if (Playing()) clock_.Resume(ClockNow());
    else clock_.Pause(ClockNow());
    // The time so far is kept when play stops.
    Changed();
}

int Tpuzzlemain::MostZoom() const {
    const QScreen* onScreen = screen();
    if (onScreen == nullptr) return ui::kLeastZoom;
    // The artwork's size, not the window's: a title too wide for the screen is cut at its edge at any zoom.
    return ui::MostZoomFitting(QSize(kArtworkSide, kArtworkSide), frameGeometry().size() - size(),
                               onScreen->availableGeometry().size());
}

void Tpuzzlemain::ZoomTo(int zoom) {
    const int wanted = std::clamp(zoom, ui::kLeastZoom, MostZoom());
    if (wanted == ui::Zoom()) return;
    ui::SetZoom(wanted, {this, settings, info2, winst2});
    ShowGround();
    // Grown, the window keeps its top-left corner unless it would then leave the work area.
    if (isVisible()) ui::KeepOnScreen(this);
    Label15->fitToScreen();
    Changed();
}

void Tpuzzlemain::ShowGround() {
    QPalette ground = palette();
    const int zoom = ui::Zoom();
    ground.setBrush(QPalette::Window, QBrush(zoom == 1 ? edgeStrip_
                                                       : edgeStrip_.scaled(zoom, edgeStrip_.height() * zoom,
                                                                           Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    setPalette(ground);
}

void Tpuzzlemain::wheelEvent(QWheelEvent* event) {
    if ((event->modifiers() & ~Qt::ShiftModifier) != Qt::ControlModifier) {
        event->ignore();
        return;
    }
    wheelTurn_ += event->angleDelta().y();
    for (; wheelTurn_ >= kWheelNotch; wheelTurn_ -= kWheelNotch) ZoomTo(ui::Zoom() + 1);
    for (; wheelTurn_ <= -kWheelNotch; wheelTurn_ += kWheelNotch) ZoomTo(ui::Zoom() - 1);
}

void Tpuzzlemain::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void Tpuzzlemain::requestCue(const char* name) {
    if (Ui().settings.soundOn) PlayCue(name);
}

void Tpuzzlemain::showTile(int column, int row, CellState state) {
    DrawCell(column, row, state);
    changedColumns_ |= 1u << column;
    changedRows_ |= 1u << row;
    telling_->cellChanged({column, row});
}

void Tpuzzlemain::TellScreenReader() { telling_->tell(Label15->text(), Ui().settings.clueHelpOn); }

void Tpuzzlemain::showWinWindow() {
    // The finished board behind the win window shows its clues crossed off, and a reader says the last mark
    // before the window opens.
    AfterInput();
    clock_.Stop(ClockNow());
    const std::int64_t solveTime = clock_.Elapsed(ClockNow());
    const bool newBest = Ui().solved.RecordSolve(Game().currentPuzzle, Today(), solveTime, hintsUsed_);
    if (const SolvedRecord* record = Ui().solved.Find(Game().currentPuzzle))
        winst2->ShowSolveTimes(solveTime, *record, newBest);
    Changed();
    // Said with the window's own caption as the reader names it: which picture is solved.
    if (ScreenReaderTelling::Listening())
        winst2->setAccessibleDescription(QStringLiteral("Solved: %1. %2").arg(Label15->text(), winst2->solveTimesWords()));
    winst2->ShowModal();
    FormPaint();
}

}  // namespace korv
