// The board's words for a screen reader, from the game state and the core's spoken words.
#include "windows/reading/BoardReading.h"

#include <array>
#include <cstddef>

#include "game/BoardGeometry.h"
#include "game/ClueProgress.h"
#include "game/GameUi.h"

namespace korv {
namespace {

// Each byte becomes one character; the result is a new QString, so callers convert before their
// local SpokenBuffer goes out of scope.
QString FromWords(std::string_view words) {
    return QString::fromLatin1(words.data(), static_cast<qsizetype>(words.size()));
}

}  // namespace

int BoardReading::rowCount() const { return kBoardSide; }

int BoardReading::columnCount() const { return kBoardSide; }

QString BoardReading::cellWords(int row, int column) const {
    SpokenBuffer words;
    // CellIndex takes the column first, then the row.
    const CellState mark = Game().board[static_cast<std::size_t>(CellIndex(column, row))];
    // Along a row the position said is the column, along a column it is the row: a move right to
    // row 3, column 5 passes 5.
    if (movedAlong_ && row == cursor_.row && column == cursor_.column)
        return FromWords(CellAlongWords(*movedAlong_, *movedAlong_ == ClueFamily::Row ? column : row, mark, words));
    return FromWords(CellAtWords(row, column, mark, words));
}

// A move within the same row counts as along the row, even when the cell did not change; any other
// move that is not within one column clears the line.
void BoardReading::focusMoved(Cell from) {
    if (from.row == cursor_.row) movedAlong_ = ClueFamily::Row;
    else if (from.column == cursor_.column) movedAlong_ = ClueFamily::Column;
    else movedAlong_.reset();
}

QString BoardReading::markWords(Cell cell) const {
    return FromWords(CellWords(Game().board[static_cast<std::size_t>(CellIndex(cell.column, cell.row))]));
}

QRect BoardReading::cellBox(int row, int column) const {
    return {TileOffset(column), TileOffset(row), kTileSide, kTileSide};
}

QString BoardReading::rowHeaderWords(int row) const { return clueWords(ClueFamily::Row, row); }

QString BoardReading::columnHeaderWords(int column) const { return clueWords(ClueFamily::Column, column); }

// Two buffers, because the clue's view must stay valid while LineWords writes the line's words
// into the second.
QString BoardReading::lineWords(ClueFamily family, int line) const {
    SpokenBuffer clue;
    SpokenBuffer words;
    const std::array<CellState, kBoardSide> marks = LineMarks(Game(), family, line);
    return FromWords(LineWords(family, line, clueWordsInto(family, line, clue), marks, words));
}

QString BoardReading::changedCellsWords(int count) {
    SpokenBuffer words;
    return FromWords(ChangedCellsWords(count, words));
}

QString BoardReading::stepWords(const StepCells& step) {
    SpokenBuffer words;
    return FromWords(StepWords(step, words));
}

QString BoardReading::words(std::string_view words) { return FromWords(words); }

QString BoardReading::clueWords(ClueFamily family, int line) const {
    SpokenBuffer clue;
    return FromWords(clueWordsInto(family, line, clue));
}

// The returned view points into `out`. With the clue help off, no progress is passed; otherwise
// `solver_` (mutable, so this const method can use it) reads the line's progress.
std::string_view BoardReading::clueWordsInto(ClueFamily family, int line, SpokenBuffer& out) const {
    const GameState& game = Game();
    const LineRuns& runs = LineClue(game, family, line);
    if (!Ui().settings.clueHelpOn) return ClueWords(runs, nullptr, out);
    const LineProgress progress = ReadLineProgress(game, family, line, solver_);
    return ClueWords(runs, &progress, out);
}

}  // namespace korv
