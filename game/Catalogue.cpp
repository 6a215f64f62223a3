// The catalogue table, pairing each title with its built-in picture.
#include "game/Catalogue.h"

namespace korv {

constinit const std::array<PuzzleEntry, 2> PuzzleCatalogue = {{
    {kPuzzleTitles[0], kHarrowFieldPicture},
    {kPuzzleTitles[1], kQuillParadePicture},
}};

}  // namespace korv
