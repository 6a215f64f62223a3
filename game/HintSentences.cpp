// The hint's sentences, written into a caller's buffer so that a hint allocates nothing.
#include "game/HintSentences.h"

#include <bit>
#include <cstddef>
#include <tuple>

#include "game/TextWriter.h"

namespace korv {
namespace {

// Sentences in the hint's own words: lines, cells and runs as a player counts them.
class SentenceWriter : public TextWriter<SentenceWriter, std::tuple_size_v<HintSentenceBuffer>> {
public:
    using TextWriter::TextWriter;
    // "Row 4" or "Column 12".
    SentenceWriter& line(LineId line, bool capital) {
        if (line.family == ClueFamily::Row) return *this << (capital ? "Row " : "row ") << line.index + 1;
        return *this << (capital ? "Column " : "column ") << line.index + 1;
    }
    // "cell 8", "cells 3 to 5", "cells 1, 2 and 5 to 7": each stretch of neighbours of three or more as a range.
    SentenceWriter& cells(LineCells at) {
        *this << (std::popcount(at) == 1 ? "cell " : "cells ");
        // Each pass takes the lowest stretch of neighbouring cells: `start` is its first bit, and
        // `end` is found by counting the ones that follow it. For at = 0b1110011 the first pass
        // writes "1, 2" and the second writes " and 5 to 7", giving "cells 1, 2 and 5 to 7".
        bool first = true;
        while (at != 0) {
            const int start = std::countr_zero(at);
            const int end = start + std::countr_one(at >> start) - 1;
            // The mask holds end - start + 1 ones, shifted to `start`. Clearing the stretch before
            // writing its separator lets `at == 0` pick " and " before the last stretch.
            at &= ~(((LineCells{2} << (end - start)) - 1) << start);
            if (!first) *this << (at == 0 ? " and " : ", ");
            first = false;
            *this << start + 1;
            // Two neighbours are written one by one, not as a range, with the same separator rule
            // as between stretches.
            if (end == start + 1) *this << (at == 0 ? " and " : ", ") << end + 1;
            else if (end > start) *this << " to " << end + 1;
        }
        return *this;
    }
};

// The cells from the first to the last that is not blank: what an exact fit's runs and gaps fill.
LineCells StretchNotBlank(std::span<const CellState> cells) {
    // Both stay -1 while every cell is a dot, and then no stretch is returned.
    int first = -1;
    int last = -1;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (Normalized(cells[static_cast<std::size_t>(i)]) == Dot) continue;
        if (first < 0) first = i;
        last = i;
    }
    if (first < 0) return 0;
    // Shifting 2 rather than 1 yields last - first + 1 ones. For first 1 and last 4 this is 0b1111
    // shifted by 1, cells 1 to 4.
    return ((LineCells{2} << (last - first)) - 1) << first;
}

// The line's dotted cells, as bits.
LineCells DotsOf(std::span<const CellState> cells) {
    LineCells dots = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (Normalized(cells[i]) == Dot) dots |= LineCells{1} << i;
    return dots;
}

}  // namespace

// The line's index counts from 0 and is written from 1, so row index 3 reads "row 4".
std::string_view LookAtSentence(LineId line, HintSentenceBuffer& out) {
    SentenceWriter words(out);
    words << "Look at ";
    words.line(line, false) << ".";
    return words.text();
}

std::string_view ReasonSentence(const ReasoningStep& step, std::span<const CellState> cells, HintSentenceBuffer& out) {
    SentenceWriter words(out);
    // Both sets together decide singular or plural wording, as in "stays" or "stay".
    const LineCells decided = step.filled | step.blanked;
    const bool one = std::popcount(decided) == 1;
    // A contradiction names the assumed cell by its row and column instead, so it gets no line
    // prefix.
    if (step.kind != Reasoning::Contradiction) words.line(step.line, true) << ": ";
    switch (step.kind) {
        case Reasoning::FinishedLine:
            words << "every run is placed, so ";
            words.cells(decided) << (one ? " stays empty." : " stay empty.");
            break;
        case Reasoning::ExactFit: {
            // The exact fit names the stretch it fills rather than the decided cells, read from
            // the line's marks as they stood.
            const LineCells stretch = StretchNotBlank(cells);
            // Without a blank inside, the stretch is one run, and a player names a run by its number.
            if (stretch != 0 && ((step.blanked | DotsOf(cells)) & stretch) == 0)
                words << "the " << std::popcount(stretch) << " just fills ";
            else
                words << "the runs and their gaps just fill ";
            words.cells(stretch) << ".";
            break;
        }
        case Reasoning::Overlap:
            // `runLength` is the clue number, so a player reads "the 7", not a run's position.
            words << "the " << step.runLength << " covers ";
            words.cells(decided) << " wherever it lies.";
            break;
        case Reasoning::SimpleSpaces:
            words << "no run can reach ";
            words.cells(decided) << ".";
            break;
        case Reasoning::MarkedOverlap:
            words << "the filled cells hold the " << step.runLength << ", so it covers ";
            words.cells(decided) << ".";
            break;
        case Reasoning::MarkedSpaces:
            words << "the filled cells keep every run away from ";
            words.cells(decided) << ".";
            break;
        case Reasoning::FullLine:
            words << "every way the runs fit ";
            // The comma operator writes "fills " before the cells. When both sets are present the
            // two parts are joined by " and ".
            if (step.filled != 0) words << "fills ", words.cells(step.filled);
            if (step.filled != 0 && step.blanked != 0) words << " and ";
            if (step.blanked != 0) words << "leaves ", words.cells(step.blanked) << " empty";
            words << ".";
            break;
        case Reasoning::Contradiction: {
            // The sentence ends with the opposite of the assumed state: an assumed fill means the
            // cell stays empty.
            const bool assumedFilled = step.assumedState == Full;
            words << "If ";
            words.line({ClueFamily::Row, step.assumed.row}, false) << ", ";
            words.line({ClueFamily::Column, step.assumed.column}, false)
                << (assumedFilled ? " were filled, " : " were empty, ");
            words.line(step.failedLine, false) << " could not fit its clue; "
                                               << (assumedFilled ? "it stays empty." : "it is filled.");
            break;
        }
    }
    return words.text();
}

std::string_view MarkedSentence(const ReasoningStep& step, HintSentenceBuffer& out) {
    SentenceWriter words(out);
    // Each part is written only when its set is non-empty, and when both are present they are
    // joined by a comma.
    words.line(step.line, true) << ": ";
    if (step.filled != 0) words.cells(step.filled) << " filled";
    if (step.filled != 0 && step.blanked != 0) words << ", ";
    if (step.blanked != 0) words.cells(step.blanked) << " dotted";
    words << ".";
    return words.text();
}

std::string_view WrongMarkSentence(Cell cell, HintSentenceBuffer& out) {
    SentenceWriter words(out);
    // Row comes first and is capitalised to open the sentence, then the column in lower case.
    words.line({ClueFamily::Row, cell.row}, true) << ", ";
    words.line({ClueFamily::Column, cell.column}, false) << " is wrong.";
    return words.text();
}

std::string_view WrongMarkTakenBackSentence(Cell cell, HintSentenceBuffer& out) {
    SentenceWriter words(out);
    words.line({ClueFamily::Row, cell.row}, true) << ", ";
    words.line({ClueFamily::Column, cell.column}, false) << " emptied.";
    return words.text();
}

}  // namespace korv
