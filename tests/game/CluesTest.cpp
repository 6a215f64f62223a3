// Tests of the clues worked out from the picture, and of the numbers and texts their labels show.
#include "game/Clues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

namespace korv {
namespace {

struct LineCase {
    const char* name;
    std::string_view cells;              // 20 cells in board order, '#' filled: top to bottom, left to right
    std::vector<std::int32_t> clues;     // slot 0 first: the run nearest row 19 or column 19
};

const LineCase kLineCases[] = {
    {"no filled cell", "....................", {}},
    {"all filled", "####################", {20}},
    {"single run reaching index 0", "###.................", {3}},
    {"runs at both ends", "#...............####", {4, 1}},
    {"two then three", ".##...###...........", {3, 2}},
    {"ten single runs", "#.#.#.#.#.#.#.#.#.#.", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"mixed lengths", "#.##.###.####.#####.", {5, 4, 3, 2, 1}},
    {"eight runs, a 2 sixth from the end", "###.#.##.#.#.#.#.#..", {1, 1, 1, 1, 1, 2, 1, 3}},
};

std::array<std::int32_t, kBoardSide> ExpectedLine(const std::vector<std::int32_t>& clues) {
    std::array<std::int32_t, kBoardSide> line{};
    std::copy(clues.begin(), clues.end(), line.begin());
    return line;
}

// What the labels of a line show, slot 1 first; `line` from 0.
std::array<std::int32_t, kBoardSide> LineOf(const GameState& game, ClueFamily family, int line) {
    std::array<std::int32_t, kBoardSide> slots{};
    for (int slot = 1; slot <= kBoardSide; ++slot)
        slots[static_cast<std::size_t>(slot - 1)] = LabelClue(game, family, line + 1, slot);
    return slots;
}

void SetCell(GameState& game, int column, int row, bool filled) {
    game.solution[static_cast<std::size_t>(CellIndex(column, row))] = filled ? 1 : 0;
}

bool FilledAt(const LineCase& c, int index) { return c.cells[static_cast<std::size_t>(index)] == '#'; }

// Stale clues from an earlier picture must not survive.
GameState WithStaleClues() {
    GameState game;
    const LineRuns stale = RunsAlong(kBoardSide, [](int cell) { return cell % 2 == 0; });
    game.clues.columns.fill(stale);
    game.clues.rows.fill(stale);
    return game;
}

TEST(ComputeClues, ColumnsWalkUpFromTheBottomRow) {
    constexpr int column = 6;
    for (const LineCase& c : kLineCases) {
        GameState game = WithStaleClues();
        for (int row = 0; row < kBoardSide; ++row) SetCell(game, column, row, FilledAt(c, row));
        ComputeClues(game);
        for (int line = 0; line < kBoardSide; ++line)
            EXPECT_EQ(LineOf(game, ClueFamily::Column, line), line == column ? ExpectedLine(c.clues) : ExpectedLine({}))
                << c.name << ", column " << line;
    }
}

TEST(ComputeClues, RowsWalkLeftFromTheRightColumn) {
    constexpr int row = 13;
    for (const LineCase& c : kLineCases) {
        GameState game = WithStaleClues();
        for (int column = 0; column < kBoardSide; ++column) SetCell(game, column, row, FilledAt(c, column));
        ComputeClues(game);
        for (int line = 0; line < kBoardSide; ++line)
            EXPECT_EQ(LineOf(game, ClueFamily::Row, line), line == row ? ExpectedLine(c.clues) : ExpectedLine({}))
                << c.name << ", row " << line;
    }
}

TEST(ComputeClues, IgnoresTheBoard) {
    GameState game;
    game.LoadSolution("Quill parade");
    ComputeClues(game);
    const GameState before = game;
    game.board.fill(Full);
    game.board[5] = Dot;
    ComputeClues(game);
    EXPECT_EQ(game.clues.columns, before.clues.columns);
    EXPECT_EQ(game.clues.rows, before.clues.rows);
}

TEST(LabelClue, ReadsTheFamilyLineAndSlotOfTheLabelName) {
    GameState game;
    // Column 3 (label number 04) holds runs 1 and 2 from the top; rows 10 and 11 hold one cell each.
    SetCell(game, 3, 2, true);
    SetCell(game, 3, 10, true);
    SetCell(game, 3, 11, true);
    ComputeClues(game);
    EXPECT_EQ(LabelClue(game, ClueFamily::Column, 4, 1), 2);
    EXPECT_EQ(LabelClue(game, ClueFamily::Column, 4, 2), 1);
    EXPECT_EQ(LabelClue(game, ClueFamily::Column, 4, 3), 0);
    EXPECT_EQ(LabelClue(game, ClueFamily::Column, 11, 1), 0);
    EXPECT_EQ(LabelClue(game, ClueFamily::Row, 11, 1), 1);
    EXPECT_EQ(LabelClue(game, ClueFamily::Row, 12, 1), 1);
    EXPECT_EQ(LabelClue(game, ClueFamily::Row, 4, 1), 0);
    EXPECT_EQ(LabelClue(game, ClueFamily::Row, 3, 1), 1);
}

TEST(ClueText, DecimalDigitsOrNothingForZero) {
    ClueTextBuffer buffer{};
    // A shorter text after a longer one shows whether only the written digits are taken.
    const std::pair<std::int32_t, std::string_view> cases[] = {
        {0, ""}, {1, "1"}, {9, "9"}, {10, "10"}, {20, "20"}, {3, "3"}, {0, ""}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ClueText(value, buffer), text) << value;
}

}  // namespace
}  // namespace korv
