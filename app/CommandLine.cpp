// Command line: usage, version and the refusal of anything else, the way Linux programs answer.
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace korv {
namespace {

constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

constexpr const char* kUsage =
    "Usage: korvanite [OPTION]\n"
    "Brannock's Korvanite puzzle, a picture-logic game: start it without options to play.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

bool AsksForHelp(std::string_view argument) { return argument == "-h" || argument == "--help"; }
bool AsksForVersion(std::string_view argument) { return argument == "-v" || argument == "--version"; }

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (AsksForHelp(argv[i]) || AsksForVersion(argv[i])) continue;
        std::fprintf(stderr, "korvanite: unknown argument '%s'\nTry 'korvanite --help' for more information.\n",
                     argv[i]);
        return kUsageError;
    }
    if (argc < 2) return std::nullopt;
    // Only the first of several known options is answered.
    if (AsksForHelp(argv[1]))
        std::fputs(kUsage, stdout);
    else
        std::puts("korvanite " KORVANITE_VERSION);
    // An answer that never reached its reader (a full disk, a closed pipe) is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "korvanite: cannot write to standard output: %s\n", std::strerror(errno));
        return kWriteError;
    }
    return 0;
}

}  // namespace korv
