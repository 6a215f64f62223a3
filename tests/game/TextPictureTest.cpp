// Reading pictures from text rows and from the game's column-major tables.
#include "game/TextPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace korv {
namespace {

// Each text is the same 3 by 2 picture: bare rows; quoted rows with commas, an empty line and a
// CRLF ending; and a quoted row beside a bare one with no final newline. ToText writes bare rows,
// each ending in '\n'.
TEST(TextPicture, ReadsBareAndQuotedRows) {
    const std::vector<std::string> sameRows = {
        "#..\n.##\n",
        "  \"#..\",\n\n  \".##\",\r\n",
        "\"#..\"\n.##",
    };
    for (const std::string& text : sameRows) {
        const Grid picture = ParseTextPicture(text);
        EXPECT_EQ(picture.width, 3) << text;
        EXPECT_EQ(picture.height, 2) << text;
        EXPECT_EQ(ToText(picture), "#..\n.##\n") << text;
    }
}

TEST(TextPicture, RejectsMalformedRows) {
    const std::string tooWide(kBoardSide + 1, '.');
    std::string tooHigh;
    for (int row = 0; row <= kBoardSide; ++row) tooHigh += "#.\n";
    // In turn: empty text, blank lines only, rows of unequal width, two characters other than '#'
    // and '.', a row one wider than the board, and one more row than the board holds.
    for (const std::string& text : {std::string(), std::string("\n  \n"), std::string("#..\n.#\n"), std::string("#x.\n"),
                                    std::string("#?.\n"), tooWide, tooHigh})
        EXPECT_THROW(ParseTextPicture(text), std::invalid_argument) << '"' << text << '"';
}

TEST(TextPicture, ReadsColumnMajorTables) {
    // Two columns of three rows: column 0 is 1,0,0 from the top, column 1 is 1,1,0.
    const std::array<std::int32_t, 6> table = {1, 0, 0, 1, 1, 0};
    // The entries run down each column before the next: the first three are column 0, top to
    // bottom.
    EXPECT_EQ(ToText(FromColumnMajor(table, 2, 3)), "##\n.#\n..\n");
    // Two by two is four cells, but the table holds six entries, and FromColumnMajor throws.
    EXPECT_THROW(FromColumnMajor(table, 2, 2), std::invalid_argument);
}

}  // namespace
}  // namespace korv
