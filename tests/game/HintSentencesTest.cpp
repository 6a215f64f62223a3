// The hint's sentences: each reasoning kind's words, the line to look at, a wrong mark, the cells marked.
#include "game/HintSentences.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace korv {
namespace {

// Turns 1-based cell numbers into a bit mask with cell 1 at bit 0, so {1, 3} gives 0b101 and an
// empty list gives 0.
LineCells Bits(std::initializer_list<int> cells) {
    LineCells bits = 0;
    for (const int i : cells) bits |= LineCells{1} << (i - 1);
    return bits;
}

// Sets every cell from first to last, both ends included. Range(3, 5) sets bits 2 to 4, which is
// 0b11100. If first is past last, the mask stays 0.
LineCells Range(int first, int last) {
    LineCells bits = 0;
    for (int i = first; i <= last; ++i) bits |= LineCells{1} << (i - 1);
    return bits;
}

// Run length is set only when positive, and then run is set to index 0 as well. The overlap
// sentences read the run's length from here, as in "the 7".
ReasoningStep Step(Reasoning kind, LineId line, LineCells filled, LineCells blanked, int runLength = 0) {
    ReasoningStep step;
    step.kind = kind;
    step.line = line;
    step.filled = filled;
    step.blanked = blanked;
    if (runLength > 0) step.run = 0, step.runLength = runLength;
    return step;
}

// The step's line is the assumed cell's row. The cell decided is the opposite of the assumed
// state: assuming Full blanks the cell. Its bit is the 0-based column, unlike Bits and Range,
// which take 1-based cell numbers.
ReasoningStep Contradiction(Cell assumed, CellState state, LineId failed) {
    ReasoningStep step = Step(Reasoning::Contradiction, {ClueFamily::Row, assumed.row}, 0, 0);
    (state == Full ? step.blanked : step.filled) = LineCells{1} << assumed.column;
    step.assumed = assumed;
    step.assumedState = state;
    step.failedLine = failed;
    return step;
}

// '#' filled, 'x' dot, '.' undecided.
std::vector<CellState> LineOfText(const std::string& text) {
    std::vector<CellState> cells;
    // Any character other than '#' or 'x' counts as undecided, not just '.'.
    for (const char c : text) cells.push_back(c == '#' ? Full : c == 'x' ? Dot : Empty);
    return cells;
}

// Counts runs of non-space characters, so punctuation stays on its word and "cells 1 to 3" counts
// as four words.
int WordCount(std::string_view sentence) {
    std::istringstream words{std::string(sentence)};
    int count = 0;
    for (std::string word; words >> word;) ++count;
    return count;
}

// Line indices are 0-based, and sentences show them plus one: index 3 reads "Row 4".
constexpr LineId kRow4{ClueFamily::Row, 3};
constexpr LineId kColumn2{ClueFamily::Column, 1};

TEST(HintSentences, SayEachKindsReasonInOneShortSentence) {
    struct Case {
        ReasoningStep step;
        std::string cells;  // the line the step was found on, where the words read it
        std::string words;
    };
    // An all-undecided line of 20 cells, for kinds whose words don't depend on the line's marks.
    const std::string open(20, '.');
    // Exact-fit words come from the line text, not the step's cells. With "xx....xxxxxxxxxxxxxx",
    // only cells 3 to 6 are open, so the sentence names "the 4". With dotted ends and more than
    // one run, it names the span between the first and last open cell.
    const std::vector<Case> cases = {
        {Step(Reasoning::FinishedLine, kRow4, 0, Range(1, 3)), "...#####............",
         "Row 4: every run is placed, so cells 1 to 3 stay empty."},
        {Step(Reasoning::FinishedLine, kRow4, 0, Bits({20})), open, "Row 4: every run is placed, so cell 20 stays empty."},
        {Step(Reasoning::ExactFit, kRow4, Range(2, 5), Bits({6})), "x..................x",
         "Row 4: the runs and their gaps just fill cells 2 to 19."},
        {Step(Reasoning::ExactFit, kRow4, Range(1, 20), 0), open, "Row 4: the 20 just fills cells 1 to 20."},
        {Step(Reasoning::ExactFit, kRow4, Range(3, 6), 0), "x.#...x.........x.xx",
         "Row 4: the runs and their gaps just fill cells 2 to 18."},
        {Step(Reasoning::ExactFit, kRow4, Range(3, 6), 0), "xx....xxxxxxxxxxxxxx", "Row 4: the 4 just fills cells 3 to 6."},
        {Step(Reasoning::Overlap, kRow4, Range(3, 5), 0, 7), open, "Row 4: the 7 covers cells 3 to 5 wherever it lies."},
        {Step(Reasoning::SimpleSpaces, kColumn2, 0, Bits({1, 2})), open, "Column 2: no run can reach cells 1 and 2."},
        {Step(Reasoning::SimpleSpaces, kColumn2, 0, Bits({1, 2, 5, 6, 7})), open,
         "Column 2: no run can reach cells 1, 2 and 5 to 7."},
        {Step(Reasoning::MarkedOverlap, kRow4, Range(6, 8), 0, 5), open,
         "Row 4: the filled cells hold the 5, so it covers cells 6 to 8."},
        {Step(Reasoning::MarkedSpaces, kRow4, 0, Bits({9})), open,
         "Row 4: the filled cells keep every run away from cell 9."},
        {Step(Reasoning::FullLine, {ClueFamily::Row, 11}, Bits({8}), 0), open, "Row 12: every way the runs fit fills cell 8."},
        {Step(Reasoning::FullLine, {ClueFamily::Row, 11}, 0, Bits({8})), open,
         "Row 12: every way the runs fit leaves cell 8 empty."},
        {Step(Reasoning::FullLine, kRow4, Range(3, 5), Bits({9})), open,
         "Row 4: every way the runs fit fills cells 3 to 5 and leaves cell 9 empty."},
        {Contradiction({5, 4}, Full, {ClueFamily::Column, 5}), open,
         "If row 5, column 6 were filled, column 6 could not fit its clue; it stays empty."},
        {Contradiction({0, 19}, Dot, {ClueFamily::Row, 2}), open,
         "If row 20, column 1 were empty, row 3 could not fit its clue; it is filled."},
    };
    for (const Case& c : cases) {
        // A fresh buffer for each case, so no text from an earlier sentence is left in it.
        HintSentenceBuffer out{};
        const std::vector<CellState> cells = LineOfText(c.cells);
        const std::string_view words = ReasonSentence(c.step, cells, out);
        EXPECT_EQ(words, c.words);
        // About fifteen words, each number one of them.
        EXPECT_LE(WordCount(words), 17) << words;
    }
}

TEST(HintSentences, NameTheLineTheWrongMarkAndWhatWasMarked) {
    // One buffer serves every call here. Each result is compared right away, before the next call
    // writes into the buffer again.
    HintSentenceBuffer out{};
    EXPECT_EQ(LookAtSentence(kRow4, out), "Look at row 4.");
    EXPECT_EQ(LookAtSentence({ClueFamily::Column, 11}, out), "Look at column 12.");
    // A Cell is {column, row}, so {6, 3} is column 7 of row 4.
    EXPECT_EQ(WrongMarkSentence({6, 3}, out), "Row 4, column 7 is wrong.");
    EXPECT_EQ(WrongMarkTakenBackSentence({6, 3}, out), "Row 4, column 7 emptied.");
    // The run length given to the step plays no part in the marked sentence. Only the filled and
    // blanked cells are named.
    EXPECT_EQ(MarkedSentence(Step(Reasoning::Overlap, kRow4, Range(3, 5), 0, 7), out), "Row 4: cells 3 to 5 filled.");
    EXPECT_EQ(MarkedSentence(Step(Reasoning::FullLine, kColumn2, Bits({1}), Bits({9, 11})), out),
              "Column 2: cell 1 filled, cells 9 and 11 dotted.");
    // Every cell of a line one by one: the longest a sentence names, whole.
    const LineCells everyOther = Bits({1, 3, 5, 7, 9, 11, 13, 15, 17, 19});
    const std::string_view longest =
        MarkedSentence(Step(Reasoning::FullLine, {ClueFamily::Column, 19}, everyOther, everyOther << 1), out);
    EXPECT_EQ(longest,
              "Column 20: cells 1, 3, 5, 7, 9, 11, 13, 15, 17 and 19 filled, cells 2, 4, 6, 8, 10, 12, 14, 16, 18 and 20 "
              "dotted.");
}

}  // namespace
}  // namespace korv
