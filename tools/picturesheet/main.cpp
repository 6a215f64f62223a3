// puzzle-sheet: writes the picture of the first generated solutions, docs/generated.png, to the named file.
#include <cstdio>

#include "tools/picturesheet/PictureSheet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: puzzle-sheet OUT.png\n");
        return 2;
    }
    if (!korv::RenderPictureSheet().save(argv[1], "PNG")) {
        std::fprintf(stderr, "puzzle-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
