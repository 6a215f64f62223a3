// Reading and writing pictures as text rows, and reading the game's column-major tables.
#include "game/TextPicture.h"

#include <stdexcept>
#include <vector>

namespace korv {
namespace {

// Strips spaces, tabs and carriage returns at both ends, so lines split from CRLF text lose their
// '\r'. An all-blank line becomes empty, and ParseTextPicture then drops it.
std::string_view Trimmed(std::string_view line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    // For "  #.# ", first is 2 and last is 4, so substr(2, 3) gives "#.#".
    return line.substr(first, last - first + 1);
}

// Turns a table row such as "#..#", into #..#: the comma goes first, then a trim so a space before
// the comma does no harm, then one pair of quotes. A row with an unmatched quote keeps it and then
// fails the character check.
std::string_view WithoutQuotes(std::string_view row) {
    if (row.ends_with(',')) row = Trimmed(row.substr(0, row.size() - 1));
    if (row.size() >= 2 && row.front() == '"' && row.back() == '"') row = row.substr(1, row.size() - 2);
    return row;
}

}  // namespace

Grid ParseTextPicture(std::string_view text) {
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // With no '\n' left, the rest was the last line, so text empties and the loop ends; a
        // final line without a newline is still read.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty()) rows.push_back(WithoutQuotes(line));
    }
    if (rows.empty()) throw std::invalid_argument("no rows");
    // Only the first row's width is checked here; the loop below requires every other row to match
    // it, so no row can exceed the board.
    if (rows.size() > kBoardSide || rows.front().size() > kBoardSide)
        throw std::invalid_argument("larger than the board of " + std::to_string(kBoardSide) + " x " +
                                    std::to_string(kBoardSide));

    Grid picture;
    picture.width = static_cast<int>(rows.front().size());
    picture.height = static_cast<int>(rows.size());
    for (int row = 0; row < picture.height; ++row) {
        const std::string_view cells = rows[static_cast<std::size_t>(row)];
        if (static_cast<int>(cells.size()) != picture.width)
            throw std::invalid_argument("row " + std::to_string(row + 1) + " is " + std::to_string(cells.size()) +
                                        " cells wide, row 1 is " + std::to_string(picture.width));
        for (int column = 0; column < picture.width; ++column) {
            const char mark = cells[static_cast<std::size_t>(column)];
            if (mark != '#' && mark != '.')
                throw std::invalid_argument("row " + std::to_string(row + 1) + " has '" + std::string(1, mark) +
                                            "'; only '#' and '.' draw cells");
            // Blank cells are stored as Dot, not Empty, so ToText writes a parsed picture back
            // with '.' and never '?'.
            picture.at(column, row) = mark == '#' ? Full : Dot;
        }
    }
    return picture;
}

std::string ToText(const Grid& grid) {
    std::string text;
    for (int row = 0; row < grid.height; ++row) {
        for (int column = 0; column < grid.width; ++column) {
            const CellState cell = grid.at(column, row);
            // Any state other than Full or Dot, such as Empty, is written '?'. ParseTextPicture
            // rejects that, so only fully decided grids round-trip.
            text += cell == Full ? '#' : cell == Dot ? '.' : '?';
        }
        text += '\n';
    }
    return text;
}

// With width 3 and height 2, cell (column 2, row 1) is at index 2 * 2 + 1 = 5. Only the value 1 is
// Full; 0 or any other value is Dot.
Grid FromColumnMajor(std::span<const std::int32_t> cells, int width, int height) {
    if (cells.size() != static_cast<std::size_t>(width * height))
        throw std::invalid_argument("table holds " + std::to_string(cells.size()) + " cells, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    // Checked after the count, so an oversize table whose count matches still fails here, before
    // any cell is written.
    if (width > kBoardSide || height > kBoardSide) throw std::invalid_argument("larger than the board");
    Grid picture;
    picture.width = width;
    picture.height = height;
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row)
            picture.at(column, row) = cells[static_cast<std::size_t>(column * height + row)] == 1 ? Full : Dot;
    return picture;
}

}  // namespace korv
