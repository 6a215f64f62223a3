// puzzle-solve: checks that pictures drawn as text rows, or the game's own, are fit to play.
#include <array>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/Pictures.h"
#include "tools/solver/PictureReport.h"
#include "tools/solver/TextPicture.h"

namespace {

struct BuiltInPicture {
    std::string_view title;
    const korv::Picture400& cells;
};

const std::array kBuiltInPictures = {
    BuiltInPicture{"Harrow field", korv::kHarrowFieldPicture},
    BuiltInPicture{"Quill parade", korv::kQuillParadePicture},
};

constexpr std::string_view kUsage =
    "usage: puzzle-solve FILE...     check pictures drawn as text rows ('#' filled, '.' blank)\n"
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
        for (const BuiltInPicture& picture : kBuiltInPictures) {
            allFit = korv::WritePictureReport(std::cout, picture.title, korv::FromColumnMajor(picture.cells, 20, 20)) &&
                     allFit;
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
            allFit = korv::WritePictureReport(std::cout, argv[i], ReadPictureFile(argv[i])) && allFit;
            std::cout << '\n';
        } catch (const std::invalid_argument& error) {
            std::cerr << argv[i] << ": " << error.what() << '\n';
            return 2;
        }
    }
    return allFit ? 0 : 1;
}
