// The maintainer's report: verdict, the undecided cells of a non-unique picture, too many runs.
#include "game/PictureReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/TextPicture.h"

namespace korv {
namespace {

// A case names a picture, gives its rows as text and the value WritePictureReport must return, and
// lists substrings the report must contain.
struct ReportCase {
    std::string name;
    std::string rows;
    bool fit;
    std::vector<std::string> mentions;
};

// For example, in "#..\n.#." both diagonals of the left 2 × 2 block fit the clues. Those 4 cells
// stay '?', while the blank third column is decided as '.'.
TEST(PictureReport, GivesVerdictCluesAndOpenCells) {
    const std::vector<ReportCase> cases = {
        {"plus", ".#.\n###\n.#.", true, {"unique", "   2 | 3\n", "line solving alone decides every cell"}},
        {"diagonal beside a blank column", "#..\n.#.", false, {"NOT unique", "4 cells undecided", "??.\n??.\n"}},
        {"seven runs in a row", "#.#.#.#.#.#.#", false, {"7 runs, at most 6 fit", "NOT fit: more than 6 runs in 1 line(s)"}},
    };
    for (const ReportCase& c : cases) {
        std::ostringstream out;
        const Grid picture = ParseTextPicture(c.rows);
        EXPECT_EQ(WritePictureReport(out, c.name, picture, CluesOf(picture)), c.fit) << c.name;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(out.str().find(mention), std::string::npos) << c.name << " lacks \"" << mention << "\":\n" << out.str();
    }
}

// The clues are built from ".#\n..", whose only solution is that grid, not the "#.\n.." picture
// being reported. The report must return false and say so.
TEST(PictureReport, RejectsCluesWhoseOnlySolutionIsAnotherPicture) {
    std::ostringstream out;
    EXPECT_FALSE(WritePictureReport(out, "shifted", ParseTextPicture("#.\n.."), CluesOf(ParseTextPicture(".#\n.."))));
    EXPECT_NE(out.str().find("NOT the picture"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace korv
