// puzzle-solve: checks that pictures drawn as text rows, or the game's own, are fit to play.
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/Catalogue.h"
#include "game/GameState.h"
#include "game/PictureReport.h"
#include "game/SolverGrid.h"
#include "game/TextPicture.h"

namespace {

constexpr std::string_view kUsage =
    "usage: puzzle-solve FILE...     check pictures drawn as text rows ('#' filled, '.' blank), at most 20 x 20\n"
    "       puzzle-solve --built-in  check the game's built-in pictures\n"
    "exit status: 0 all fit, 1 some picture not fit, 2 unreadable input\n";

korv::Grid ReadPictureFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::invalid_argument("cannot open");
    std::ostringstream text;
    text << file.rdbuf();
    return korv::ParseTextPicture(text.str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    bool allFit = true;
    const std::string_view first = argv[1];
    if (first == "--built-in" && argc == 2) {
        for (const korv::PuzzleEntry& entry : korv::PuzzleCatalogue) {
            const korv::Grid picture = korv::FromColumnMajor(entry.picture, korv::kBoardSide, korv::kBoardSide);
            allFit = korv::WritePictureReport(std::cout, entry.title, picture, korv::GameCluesOf(entry.picture)) && allFit;
            std::cout << '\n';
        }
        return allFit ? 0 : 1;
    }
    if (first.starts_with('-')) {
        std::cerr << kUsage;
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        try {
            const korv::Grid picture = ReadPictureFile(argv[i]);
            allFit = korv::WritePictureReport(std::cout, argv[i], picture, korv::CluesOf(picture)) && allFit;
            std::cout << '\n';
        } catch (const std::invalid_argument& error) {
            std::cerr << argv[i] << ": " << error.what() << '\n';
            return 2;
        }
    }
    return allFit ? 0 : 1;
}
