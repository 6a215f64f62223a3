// The program's few options, read before any window system is opened.
#pragma once

#include <optional>

namespace korv {

struct CommandLine {
    // Set when the program ends here, with this exit status (0, 1 or 2).
    std::optional<int> exitStatus;
    // --zoom N: the windows' zoom at the start, over the one kept from the last run.
    std::optional<int> zoom;
};

// --help (-h) prints the usage and --version (-v) the version, both on standard output; --zoom N (or
// --zoom=N) takes a whole number from 1 to 4. Anything else, or another zoom, is refused on standard error.
CommandLine HandleCommandLine(int argc, char** argv);

}  // namespace korv
