// Main window: board, clues, title and buttons; its paint cycle drives the game; the keyboard plays on it too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include <QImage>
#include <QWidget>

#include "game/BoardCursor.h"
#include "game/ClueProgress.h"
#include "game/Clues.h"
#include "game/GameState.h"
#include "game/GameUi.h"
#include "game/HintLesson.h"
#include "game/LineSolver.h"
#include "game/Marking.h"
#include "game/PlayClock.h"
#include "game/SavedGame.h"
#include "ui/Band.h"
#include "ui/Label.h"
#include "ui/LabelSet.h"
#include "ui/Outline.h"
#include "ui/Timer.h"
#include "ui/PaintBox.h"
#include "ui/Picture.h"
#include "windows/BoardKeys.h"
#include "windows/HintView.h"
#include "windows/reading/BoardReading.h"
#include "windows/reading/ScreenReaderTelling.h"

namespace korv {

class Tpuzzlemain : public QWidget, private PressEffects {
public:
    Tpuzzlemain();

    // Members in stacking order, from the bottom.
    ui::Picture* achtergrond;
    ui::Picture* leeg;
    ui::Picture* vol;
    ui::Picture* punt;
    ui::PaintBox* PaintBox1;
    // Round the cursor's cell while the keys play; above the board, but taking no pointer events.
    ui::Outline* cursorOutline;
    // Behind the clues of the cursor's row and column while clue help is on.
    ui::Band* rowClueBand;
    ui::Band* columnClueBand;
    // The column clues bov01x01 .. bov20x06 and the row clues zyk01x01 .. zyk20x06, each family one control;
    // the entry of line and slot is ClueEntry(line, slot).
    ui::LabelSet* bov;
    ui::LabelSet* zyk;
    static int ClueEntry(int line, int slot) { return (line - 1) * kClueSlotsShown + (slot - 1); }
    ui::Picture* knopinfo;
    ui::Picture* knopsettings;
    ui::Picture* zyk0;
    ui::Picture* bov0;
    ui::Picture* knopquit;
    ui::Label* Label15;

    void FormPaint();
    void DrawCell(int column, int row, CellState state);
    void ShowClues();
    void knopquitClick();
    void knopsettingsClick();
    void knopinfoClick();
    // `client`: where the press happened, in the window's client pixels.
    void PaintBox1MouseDown(ui::MouseButton button, QPoint client);
    // `client`: where the pointer is, in the window's client pixels.
    void PaintBox1MouseMove(QPoint client);
    // Moves while the button of a press on the board is held, and its release: a stroke.
    void PaintBox1MouseDrag(QPoint client);
    void PaintBox1MouseUp();
    // True when the key is one of the board's.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Crossed-off and contradicted clue numbers, and the cursor's lines, from the settings window's box on.
    void ShowClueHelp();

    // The keyboard's cell; the pointer moves it too.
    Cell cursor() const { return cursor_; }
    // Puts the cursor on the cell, with the guide bars beside and above it.
    void PlaceCursor(Cell cell);
    // The cursor's outline round a cell, drawn over the board without changing a tile.
    void ShowOutline(Cell cell);
    void HideOutline();
    // H: a wrong mark shown (its outline blinks in the error colour), which H again takes back; else the next
    // step of reasoning in three presses: its line's clue lit, then its cells ringed with the reason, then those
    // cells marked with the cursor on them. Each with its sentence, shown at the line's clue and said to a reader.
    void ShowHint();
    // What the hint shows now, for the window tests.
    const HintView& hintView() const { return *hintView_; }
    // Ctrl+N: a new picture of the family in play (a graded one of its grade, else a generated one), as if chosen
    // in the settings window and confirmed.
    void StartGeneratedPicture();
    // All four windows at this zoom, kept within 1 and MostZoom(); the game is left as it is.
    void ZoomTo(int zoom);
    // The largest zoom at which this window, frame included, fits its screen's work area.
    int MostZoom() const;
    // Ctrl+R: the picture in play emptied as one move that one undo takes back.
    void StartAfresh();

    // The game kept from an earlier run, in play as it was left, before the first paint.
    void ResumeGame(const SavedGame& saved);
    // The game in play as it is kept: marks, history, cursor, play time and hints so far.
    SavedGame KeptGame() const;
    // Runs after every change worth keeping (an input, a new game, a settings window closed, a zoom, the win),
    // never on the disk itself: whoever keeps the game saves it a moment later.
    void OnChange(std::function<void()> changed) { changed_ = std::move(changed); }

protected:
    void showEvent(QShowEvent* event) override;
    // The play time counts while the window is active and not minimised.
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Ctrl with the wheel zooms.
    void wheelEvent(QWheelEvent* event) override;

private:
    void NewGame();
    // What a new or a resumed game shows: caption, title, marks, clues; a reader told, the start's cue.
    void ShowGameInPlay();
    // The ground beyond the artwork, for a widened title, at the zoom.
    void ShowGround();
    // The cell under the pointer becomes the cursor's, and the pointer alone shows it; moves within one cell
    // leave the cursor where the keys put it.
    void FollowPointer(QPoint client);
    // The pointer shows the cursor from now on: at the cell it is over, if any, without the outline.
    void CursorToPointer(std::optional<Cell> cell);
    // The key's action; false for a key that is not the board's.
    bool BoardKey(int key, Qt::KeyboardModifiers modifiers);
    void DoBoardAction(BoardAction action);
    // After each press, move and key: the clue help of the lines that changed, then the screen reader told.
    void AfterInput();
    void MoveGuideBars(GuideBarPositions place);
    // The clue help of the lines whose cells changed since the last time.
    void ShowChangedClueHelp();
    void ShowLineHelp(ClueFamily family, int line);
    void PlaceClueBands();
    // The focus cell, the cells that changed and a new game, told to a listening screen reader in one go.
    void TellScreenReader();

    void requestCue(const char* name) override;
    void showTile(int column, int row, CellState state) override;
    void showWinWindow() override;
    void Changed() const {
        if (changed_) changed_();
    }
    // Whether the play time counts now.
    bool Playing() const { return isActiveWindow() && !isMinimized(); }

    // The drawstate: the tile each cell of the board shows now, nullptr before its first drawing.
    std::array<const ui::Picture*, kCellCount> shownTile_{};
    Cell cursor_{0, 0};
    // What a screen reader reads of the board, and what it has not been told yet.
    BoardReading boardReading_{cursor_};
    std::optional<ScreenReaderTelling> telling_;
    // The guide bars' place the pointer gave last: a move that gives the same one is within the same cell.
    std::optional<GuideBarPositions> pointerPlace_;
    // The change of the latest Space, Enter, X or full stop, which Shift with an arrow gives again.
    std::optional<StrokeChange> keyChange_;
    // Lines whose cells changed since their clue help was last shown: bit n for line n.
    std::uint32_t changedColumns_ = 0;
    std::uint32_t changedRows_ = 0;
    // The clue help as last shown: while off, every look is plain and stays so.
    bool clueHelpShown_ = false;
    LineSolver clueSolver_;
    HintLesson hintLesson_;
    HintView* hintView_;
    ui::Timer* hintBlink_;
    // The artwork's right edge, one pixel wide, at the game's pixels.
    QImage edgeStrip_;
    // Wheel turns with Ctrl not yet a whole notch.
    int wheelTurn_ = 0;
    int blinkTicksLeft_ = 0;
    PlayClock clock_;
    // Hints shown since the picture started.
    std::int64_t hintsUsed_ = 0;
    std::function<void()> changed_;
};

}  // namespace korv
