// puzzle-solve: checks that pictures drawn as text rows, or the game's own, are fit to play, and grades them.
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/Catalogue.h"
#include "game/GameState.h"
#include "game/PictureReport.h"
#include "game/SolverGrid.h"
#include "game/TextPicture.h"
#include "tools/solver/GradeLine.h"

namespace {

constexpr std::string_view kUsage =
    "usage: puzzle-solve FILE...           check and grade pictures drawn as text rows ('#' filled, '.' blank), at "
    "most 20 x 20\n"
    "       puzzle-solve --built-in        check and grade the game's built-in pictures\n"
    "       puzzle-solve --title TITLE...  grade and draw the pictures of titles: \"Harrow field\", \"Random 7\", "
    "\"Easy 3\" .. \"Expert 3\"\n"
    "exit status: 0 all fit, 1 some picture not fit (a title's: of no grade, or not its title's),\n"
    "             2 unreadable input or a title that names no picture\n";

// Unreadable files, titles that name no picture and malformed arguments all share this exit
// status.
constexpr int kUnreadable = 2;

// The whole file is read into one string before parsing; a file that cannot be opened throws the
// same exception type that CheckFiles catches.
korv::Grid ReadPictureFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("cannot open");
    std::ostringstream text;
    text << file.rdbuf();
    return korv::ParseTextPicture(text.str());
}

bool CheckPicture(std::string_view name, const korv::Grid& picture, const korv::PictureClues& clues) {
    const bool fit = korv::WritePictureReport(std::cout, name, picture, clues);
    korv::WriteGradeLine(std::cout, clues);
    std::cout << '\n';
    return fit;
}

int CheckBuiltIns() {
    bool allFit = true;
    for (const korv::PuzzleEntry& entry : korv::PuzzleCatalogue) {
        const korv::Grid picture = korv::FromColumnMajor(entry.picture, korv::kBoardSide, korv::kBoardSide);
        // CheckPicture is called before the && so that every picture is still reported after one
        // has failed.
        allFit = CheckPicture(entry.title, picture, korv::GameCluesOf(entry.picture)) && allFit;
    }
    return allFit ? 0 : 1;
}

int CheckFiles(int count, char** paths) {
    bool allFit = true;
    for (int i = 0; i < count; ++i) {
        try {
            const korv::Grid picture = ReadPictureFile(paths[i]);
            // A file's clues come from its own picture, while built-in pictures use GameCluesOf.
            allFit = CheckPicture(paths[i], picture, korv::CluesOf(picture)) && allFit;
        } catch (const std::invalid_argument& error) {
            std::cerr << paths[i] << ": " << error.what() << '\n';
            // The first unreadable file ends the run at once: the files after it are not checked,
            // and reports already written stay on the output.
            return kUnreadable;
        }
    }
    return allFit ? 0 : 1;
}

// A title's picture is fit when it has a grade, and a graded title's when it has the title's grade.
int ShowTitles(int count, char** titles) {
    bool allFit = true;
    for (int i = 0; i < count; ++i) {
        const std::string_view title = titles[i];
        const std::optional<korv::BuiltInPicture> picture = korv::PictureOfTitle(title);
        if (!picture) {
            std::cerr << title << ": names no picture\n";
            return kUnreadable;
        }
        // A blank line separates each title's block from the one before it.
        if (i > 0) std::cout << '\n';
        std::cout << title << '\n';
        const std::optional<korv::Grade> grade = korv::WriteGradeLine(std::cout, korv::GameCluesOf(*picture));
        const std::optional<korv::NumberedTitle> numbered = korv::ReadNumberedTitle(title);
        const std::optional<korv::Grade> titleGrade = numbered ? korv::FamilyGrade(numbered->family) : std::nullopt;
        // Every title needs a grade; a numbered title whose family has a grade must also match it,
        // and any other title needs only some grade.
        allFit = allFit && grade && (!titleGrade || grade == titleGrade);
        std::cout << korv::ToText(korv::FromColumnMajor(*picture, korv::kBoardSide, korv::kBoardSide));
    }
    return allFit ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // With no arguments, first is empty, so the checks below fall through to the usage message.
    const std::string_view first = argc > 1 ? argv[1] : "";
    // "--built-in" followed by more arguments, or "--title" with no title, reaches the dash check
    // below and prints the usage.
    if (first == "--built-in" && argc == 2) return CheckBuiltIns();
    if (first == "--title" && argc > 2) return ShowTitles(argc - 2, argv + 2);
    // Any other first argument that begins with '-' is taken as an unknown option, so such a file
    // name cannot come first.
    if (argc < 2 || first.starts_with('-')) {
        std::cerr << kUsage;
        return kUnreadable;
    }
    return CheckFiles(argc - 1, argv + 1);
}
