// The board's words for a screen reader, from the game state and the core's spoken words.
#include "game/BoardReading.h"

#include <array>
#include <cstddef>

#include "game/BoardGeometry.h"
#include "game/ClueProgress.h"

namespace korv {
namespace {

// QString::fromLatin1 copies the words, so the SpokenBuffer they came from may end as soon as this
// returns.
QString FromWords(std::string_view words) {
    return QString::fromLatin1(words.data(), static_cast<qsizetype>(words.size()));
}

// Reads one line's 20 cells in order along it: a column fixes the column and walks rows 0..19, and
// a row fixes the row and walks columns. Row 3 reads indexes 3, 23, 43 and so on, since
// CellIndex(i, 3) is i * 20 + 3.
std::array<CellState, kBoardSide> LineCells(LineKind kind, int line) {
    std::array<CellState, kBoardSide> cells{};
    for (int i = 0; i < kBoardSide; ++i)
        cells[static_cast<std::size_t>(i)] = Game().board[static_cast<std::size_t>(
            kind == LineKind::Column ? CellIndex(line, i) : CellIndex(i, line))];
    return cells;
}

}  // namespace

int BoardReading::rowCount() const { return kBoardSide; }

int BoardReading::columnCount() const { return kBoardSide; }

// The board is column-major, so the index takes the column first: row 2, column 5 reads cell 5 *
// 20 + 2 = 102.
QString BoardReading::cellWords(int row, int column) const {
    SpokenBuffer words;
    return FromWords(CellAtWords(row, column, Game().board[static_cast<std::size_t>(CellIndex(column, row))], words));
}

QString BoardReading::markWords(Cell cell) const {
    return FromWords(CellWords(Game().board[static_cast<std::size_t>(CellIndex(cell.column, cell.row))]));
}

// The box is counted from the board's own corner, not the window's: row 1, column 2 gives x 22, y
// 11, and a 10 by 10 tile.
QRect BoardReading::cellBox(int row, int column) const {
    return {TileOffset(column), TileOffset(row), kTileSide, kTileSide};
}

QString BoardReading::rowHeaderWords(int row) const { return clueWords(LineKind::Row, row); }

QString BoardReading::columnHeaderWords(int column) const { return clueWords(LineKind::Column, column); }

// The clue gets its own buffer, apart from `words`, because LineWords still reads the clue's text
// while it writes the line's words.
QString BoardReading::lineWords(LineKind kind, int line) const {
    SpokenBuffer clue;
    SpokenBuffer words;
    const std::array<CellState, kBoardSide> cells = LineCells(kind, line);
    return FromWords(LineWords(kind, line, clueWordsInto(kind, line, clue), cells, words));
}

QString BoardReading::changedCellsWords(int count) {
    SpokenBuffer words;
    return FromWords(ChangedCellsWords(count, words));
}

QString BoardReading::hintWords(const Hint& hint) { return FromWords(HintWords(hint)); }

QString BoardReading::clueWords(LineKind kind, int line) const {
    SpokenBuffer clue;
    return FromWords(clueWordsInto(kind, line, clue));
}

// With clue help off, the cells are not read and no progress goes to ClueWords. With it on, the
// progress comes from the line's current cells, read through solver_.
std::string_view BoardReading::clueWordsInto(LineKind kind, int line, SpokenBuffer& out) const {
    const GameState& game = Game();
    const auto at = static_cast<std::size_t>(line);
    const LineRuns& runs = kind == LineKind::Column ? game.clues.columns[at] : game.clues.rows[at];
    if (!game.clueHelpOn) return ClueWords(runs, nullptr, out);
    const std::array<CellState, kBoardSide> cells = LineCells(kind, line);
    const LineProgress progress = ReadLineProgress(runs, cells, solver_);
    return ClueWords(runs, &progress, out);
}

}  // namespace korv
