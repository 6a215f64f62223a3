// Spoken words of the board, written into a caller's buffer so that reading allocates nothing.
#include "game/SpokenBoard.h"

#include <bit>
#include <bitset>
#include <cstddef>
#include <tuple>

#include "game/TextWriter.h"

namespace korv {
namespace {

// Lines in the reader's own words: clues, marks and places.
class Writer : public TextWriter<Writer, std::tuple_size_v<SpokenBuffer>> {
public:
    using TextWriter::TextWriter;
    // "7, 9 to 11, 13" for places 6, 8 to 10 and 12 (from 0), or "none".
    Writer& places(const std::bitset<kBoardSide>& at) {
        if (at.none()) return *this << "none";
        bool first = true;
        // Each set place starts a run that reaches as far as the places after it stay set: places
        // 0 and 1 say "1 to 2", a lone 4 says "5".
        for (int start = 0; start < kBoardSide; ++start) {
            if (!at.test(static_cast<std::size_t>(start))) continue;
            int end = start;
            while (end + 1 < kBoardSide && at.test(static_cast<std::size_t>(end + 1))) ++end;
            if (!first) *this << ", ";
            first = false;
            *this << start + 1;
            if (end > start) *this << " to " << end + 1;
            // Jumps to the run's last place so the loop's increment lands past it and no place of
            // the run starts a second one.
            start = end;
        }
        return *this;
    }
};

}  // namespace

std::string_view CellWords(CellState state) {
    const CellState mark = Normalized(state);
    if (mark == Full) return "filled";
    if (mark == Dot) return "dot";
    return "empty";
}

std::string_view ClueWords(const LineRuns& runs, const LineProgress* progress, SpokenBuffer& out) {
    Writer words(out);
    // With no runs the loop below writes nothing more, but a contradicted line still gets "; does
    // not fit".
    if (runs.count == 0) words << "no filled cells";
    bool anyCrossedOff = false;
    // Without `progress` nothing is crossed off, so the numbers stay apart by blanks alone.
    for (int run = 0; progress != nullptr && run < runs.count; ++run)
        anyCrossedOff = anyCrossedOff || progress->crossedOff[static_cast<std::size_t>(run)];
    // Apart, so that a reader's pause keeps "crossed off" with its own number.
    const std::string_view between = anyCrossedOff ? ", " : " ";
    for (int run = 0; run < runs.count; ++run) {
        const auto at = static_cast<std::size_t>(run);
        if (run > 0) words << between;
        words << runs.lengths[at];
        // `anyCrossedOff` is true only when `progress` is given, so this reads it safely; runs 2 1
        // 4 with the first crossed off read "2 crossed off, 1, 4".
        if (anyCrossedOff && progress->crossedOff[at]) words << " crossed off";
    }
    if (progress != nullptr && progress->contradicted) words << "; does not fit";
    return words.text();
}

std::string_view LineWords(ClueFamily family, int line, std::string_view clueWords, std::span<const CellState> cells,
                           SpokenBuffer& out) {
    std::bitset<kBoardSide> filled;
    std::bitset<kBoardSide> dots;
    int undecided = 0;
    // Cells past 20 are left out of the words; every cell that is neither filled nor a dot counts
    // as undecided.
    for (std::size_t i = 0; i < cells.size() && i < filled.size(); ++i) {
        const CellState mark = Normalized(cells[i]);
        if (mark == Full) filled.set(i);
        else if (mark == Dot) dots.set(i);
        else ++undecided;
    }
    Writer words(out);
    // Lines and places are said from 1 as a player counts: `line` 4 reads "Row 5".
    words << (family == ClueFamily::Row ? "Row " : "Column ") << line + 1 << ", clue " << clueWords << ": filled ";
    words.places(filled) << "; dots ";
    words.places(dots) << "; " << undecided << " undecided.";
    return words.text();
}

std::string_view CellAtWords(int row, int column, CellState state, SpokenBuffer& out) {
    Writer words(out);
    words << CellWords(state) << ", row " << row + 1 << ", column " << column + 1;
    return words.text();
}

std::string_view CellAlongWords(ClueFamily along, int place, CellState state, SpokenBuffer& out) {
    Writer words(out);
    words << CellWords(state) << (along == ClueFamily::Row ? ", column " : ", row ") << place + 1;
    return words.text();
}

std::string_view ChangedCellsWords(int count, SpokenBuffer& out) {
    Writer words(out);
    words << count << (count == 1 ? " cell changed" : " cells changed");
    return words.text();
}

std::string_view StepWords(const StepCells& step, SpokenBuffer& out) {
    std::bitset<kBoardSide> rows;
    std::bitset<kBoardSide> columns;
    // Gathers the rows and columns the changed cells lie on, to choose how narrowly the change can
    // be placed.
    for (int column = 0; column < kBoardSide; ++column)
        for (int row = 0; row < kBoardSide; ++row)
            if (step.cells.test(static_cast<std::size_t>(CellIndex(column, row)))) {
                rows.set(static_cast<std::size_t>(row));
                columns.set(static_cast<std::size_t>(column));
            }
    const CellState mark = Normalized(step.now);
    // A step whose cells became different marks gets "marked again" whatever `now` holds.
    const std::string_view became =
        step.mixed ? " marked again" : mark == Full ? " filled" : mark == Dot ? " dotted" : " emptied";
    Writer words(out);
    // One row and one column gives "Row 3, column 5 filled"; the row is tested first, so cells on
    // one row read by row even when they also share one column.
    if (rows.count() == 1) {
        // With exactly one bit set, its count of trailing zeros is that row's index; twenty bits
        // fit an unsigned long.
        const int row = static_cast<int>(std::countr_zero(rows.to_ulong()));
        words << "Row " << row + 1 << (columns.count() == 1 ? ", column " : ", columns ");
        words.places(columns) << became;
    } else if (columns.count() == 1) {
        const int column = static_cast<int>(std::countr_zero(columns.to_ulong()));
        words << "Column " << column + 1 << ", rows ";
        words.places(rows) << became;
    } else {
        // Cells spread over several rows and columns are only counted, with no places.
        words << static_cast<int>(step.cells.count()) << " cells" << became;
    }
    return words.text();
}

std::string_view ClueHelpWords(bool on) { return on ? "Clue help on" : "Clue help off"; }

}  // namespace korv
