// puzzle-solve as a developer runs it: titles drawn with their grade, a title that names nothing, a file's grade.
#include <sys/wait.h>

#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Catalogue.h"
#include "game/Grades.h"
#include "game/SolveMeasures.h"
#include "game/SolverGrid.h"
#include "game/TextPicture.h"
#include "tests/ScratchFolder.h"

namespace korv {
namespace {

// Status stays -1 unless the program exited normally, so a run killed by a signal never matches an
// expected 0, 1 or 2.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadWhole(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits at '\n' and drops the newlines; a final newline adds no empty line, so "a\n\nb\n" gives
// "a", "" and "b".
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The arguments of these tests hold no single quote.
Outcome RunSolve(const std::vector<std::string>& args) {
    // std::system gives no pipes, so both streams go to scratch files and are read back once the
    // program has exited.
    const std::string out = test::ScratchPath("out"), err = test::ScratchPath("err");
    std::string command = PUZZLE_SOLVE_PATH;
    // Single quotes keep a title with a space, such as Harrow field, as one argument to the shell.
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    // The value from std::system is a wait status, not the exit code, so it is decoded: a program
    // that exits with 2 gives 2.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadWhole(out), ReadWhole(err)};
}

// The rows as a player fills them, from the cells in the game's layout.
std::vector<std::string> DrawnRows(const BuiltInPicture& picture) {
    // Builds kBoardSide rows of kBoardSide marks, reading each cell through CellIndex(column,
    // row); only the value 1 counts as filled.
    std::vector<std::string> rows(kBoardSide);
    for (int row = 0; row < kBoardSide; ++row)
        for (int column = 0; column < kBoardSide; ++column) {
            const bool filled = picture[static_cast<std::size_t>(CellIndex(column, row))] == 1;
            rows[static_cast<std::size_t>(row)] += filled ? '#' : '.';
        }
    return rows;
}

// The output must be one block per title, in the order given, with an empty line between blocks.
TEST(PuzzleSolve, TitlesShowTheirGradeMeasuresAndPicture) {
    const std::vector<std::string> titles = {"Harrow field", "Random 7", "Easy 2", "Medium 5", "Hard 9", "Expert 12"};
    std::vector<std::string> args = {"--title"};
    args.insert(args.end(), titles.begin(), titles.end());
    const Outcome run = RunSolve(args);
    EXPECT_EQ(run.status, 0) << run.err;

    const std::vector<std::string> lines = Lines(run.out);
    // A block is the title line, the grade line and one line per board row.
    constexpr std::size_t kBlockLines = 2 + kBoardSide;
    // With n titles there are n blocks and n - 1 empty lines between them, so 6 titles give 6 *
    // kBlockLines + 5 lines.
    ASSERT_EQ(lines.size(), titles.size() * (kBlockLines + 1) - 1) << run.out;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        SCOPED_TRACE(titles[i]);
        // Blocks start kBlockLines + 1 lines apart, one block plus the empty line after it.
        const auto block = lines.begin() + static_cast<std::ptrdiff_t>(i * (kBlockLines + 1));
        if (i > 0) {
            EXPECT_EQ(block[-1], "");
        }
        EXPECT_EQ(block[0], titles[i]);

        const BuiltInPicture picture = *PictureOfTitle(titles[i]);
        const std::optional<Grade> grade = GradeOfTitle(titles[i]);
        ASSERT_TRUE(grade);
        // The rounds are measured here from the same game clues, so the number printed must match
        // the library's own count.
        const SolveMeasures measures = MeasureSolve(GameCluesOf(picture));
        const std::string& gradeLine = block[1];
        EXPECT_TRUE(gradeLine.starts_with("grade: " + std::string(GradeName(*grade)) + "  rounds " +
                                          std::to_string(measures.rounds) + "  clue numbers "))
            << gradeLine;
        // The word contradiction must appear in the grade line for Expert titles and for no other
        // grade.
        EXPECT_EQ(gradeLine.find("contradiction ") != std::string::npos, *grade == Grade::Expert) << gradeLine;

        EXPECT_EQ(std::vector<std::string>(block + 2, block + static_cast<std::ptrdiff_t>(kBlockLines)),
                  DrawnRows(picture));
    }
}

TEST(PuzzleSolve, ATitleThatNamesNoPictureIsUnreadableInput) {
    // Each bad title comes after the valid Easy 1, so one good title does not let the run pass.
    // The message must name the bad title, whether it differs only in case or has no number.
    for (const std::string title : {"Expert 1000000", "Hard 0", "Random 1000000", "harrow field", "Easy"}) {
        SCOPED_TRACE(title);
        const Outcome run = RunSolve({"--title", "Easy 1", title});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, title + ": names no picture\n");
    }
    // --title with no titles also fails with 2, but shows the usage text instead.
    const Outcome bare = RunSolve({"--title"});
    EXPECT_EQ(bare.status, 2);
    EXPECT_TRUE(bare.err.starts_with("usage: ")) << bare.err;
}

// Pictures smaller than the board, graded by their own clues.
TEST(PuzzleSolve, AFileGetsItsGradeLineAfterItsReport) {
    struct Case {
        std::string name;
        std::string rows;
        std::string gradeStart;
        int status;
    };
    const std::vector<Case> cases = {
        {"frame", "#####\n#...#\n#####\n", "grade: easy  rounds ", 0},
        // Unique, but only a contradiction decides the corners.
        {"arch", ".###.\n##.##\n#####\n#...#\n", "grade: expert  rounds ", 0},
        {"two-ways", "#.\n.#\n", "grade: none (stalled, 4 cells undecided)  rounds 0  clue numbers 4  steps: none", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::string path = test::ScratchPath(each.name + ".txt");
        // The temporary stream is flushed and closed at the end of this statement, before the
        // program reads the file.
        std::ofstream(path) << each.rows;
        const Outcome run = RunSolve({path});
        EXPECT_EQ(run.status, each.status) << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_GE(lines.size(), 2u) << run.out;
        // The report opens with the path and the picture's width x height.
        EXPECT_EQ(lines.front(), path + ": " + std::to_string(ParseTextPicture(each.rows).width) + " x " +
                                     std::to_string(ParseTextPicture(each.rows).height));
        EXPECT_EQ(lines.back(), "");
        // The last line is empty, so the grade line is the one before it.
        const std::string& gradeLine = lines[lines.size() - 2];
        EXPECT_TRUE(gradeLine.starts_with(each.gradeStart)) << gradeLine;
        // These pictures are smaller than the board, so their rounds come from CluesOf rather than
        // GameCluesOf.
        const int rounds = MeasureSolve(CluesOf(ParseTextPicture(each.rows))).rounds;
        EXPECT_NE(gradeLine.find("  rounds " + std::to_string(rounds) + "  "), std::string::npos) << gradeLine;
    }
}

}  // namespace
}  // namespace korv
