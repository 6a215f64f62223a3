// The program's few options, read before any window system is opened.
#pragma once

#include <optional>

namespace korv {

// --help (-h) prints the usage and --version (-v) the version, both on standard output; any other
// argument is refused on standard error. Returns the exit status when the program ends here (0 or 2),
// nothing when the game is to start.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace korv
