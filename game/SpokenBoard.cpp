// Spoken words of the board, written into a caller's buffer so that reading allocates nothing.
#include "game/SpokenBoard.h"

#include <charconv>
#include <cstddef>

namespace korv {
namespace {

// Appends and cuts at the buffer's end; the buffer is sized so that no real line is cut.
class Writer {
public:
    explicit Writer(SpokenBuffer& out) : out_(out) {}

    Writer& operator<<(std::string_view text) {
        for (const char c : text) {
            if (used_ == out_.size()) break;
            out_[used_++] = c;
        }
        return *this;
    }
    Writer& operator<<(int number) {
        std::array<char, 12> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
        return *this << std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    std::string_view text() const { return {out_.data(), used_}; }

private:
    SpokenBuffer& out_;
    std::size_t used_ = 0;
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
    if (runs.count == 0) words << "no filled cells";
    for (int run = 0; run < runs.count; ++run) {
        const auto at = static_cast<std::size_t>(run);
        if (run > 0) words << " ";
        words << runs.lengths[at];
        if (progress != nullptr && progress->crossedOff[at]) words << " done";
    }
    if (progress != nullptr && progress->contradicted) words << "; does not fit";
    return words.text();
}

std::string_view LineWords(ClueFamily family, int line, std::string_view clueWords, std::span<const CellState> cells,
                           SpokenBuffer& out) {
    Writer words(out);
    words << (family == ClueFamily::Row ? "Row " : "Column ") << line + 1 << ", clue " << clueWords << ": ";
    std::size_t start = 0;
    for (std::size_t i = 1; i <= cells.size(); ++i) {
        if (i < cells.size() && Normalized(cells[i]) == Normalized(cells[start])) continue;
        if (start > 0) words << ", ";
        const int count = static_cast<int>(i - start);
        const bool dots = Normalized(cells[start]) == Dot;
        words << count << " " << (dots && count > 1 ? "dots" : CellWords(cells[start]));
        start = i;
    }
    return words.text();
}

std::string_view CellAtWords(int row, int column, CellState state, SpokenBuffer& out) {
    Writer words(out);
    words << CellWords(state) << ", row " << row + 1 << ", column " << column + 1;
    return words.text();
}

std::string_view ChangedCellsWords(int count, SpokenBuffer& out) {
    Writer words(out);
    words << count << (count == 1 ? " cell changed" : " cells changed");
    return words.text();
}

std::string_view HintWords(const Hint& hint) {
    if (hint.kind == HintKind::Contradiction) return "Hint: this mark is wrong";
    return Normalized(hint.decided) == Full ? "Hint: its line's clue fills this cell" : "Hint: its line's clue leaves this cell empty";
}

}  // namespace korv
