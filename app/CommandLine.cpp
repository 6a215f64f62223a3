// Command line: usage, version, the start's zoom and the refusal of anything else, the way Linux programs answer.
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "ui/Zoom.h"

namespace korv {
namespace {

// Status 2 is what Refuse hands back for any bad argument; status 1 is kept for an answer that
// could not be written to standard output.
constexpr int kUsageError = 2;
constexpr int kWriteError = 1;

constexpr const char* kUsage =
    "Usage: korvanite [OPTION]...\n"
    "Brannock's Korvanite puzzle, a picture-logic game: start it without options to play.\n"
    "\n"
    "  --zoom N       start with every window N times its size, N from 1 to 4 (at most what fits\n"
    "                 the screen); in the game Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the\n"
    "                 mouse wheel change the zoom\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

constexpr std::string_view kZoomOption = "--zoom";

bool AsksForHelp(std::string_view argument) { return argument == "-h" || argument == "--help"; }
bool AsksForVersion(std::string_view argument) { return argument == "-v" || argument == "--version"; }

// One digit, nothing else: "2", not "02", "+2" or "2.0".
std::optional<int> ZoomValue(std::string_view text) {
    // Exactly one character, checked against the digit range of the zoom bounds: "3" gives '3' -
    // '0' = 3, while "03", "+3" and "" fail the size test and come back empty.
    if (text.size() != 1 || text[0] < '0' + ui::kLeastZoom || text[0] > '0' + ui::kMostZoom) return std::nullopt;
    return text[0] - '0';
}

// Prints the complaint and the hint to try --help, then returns 2 so the caller can put it
// straight into exitStatus.
int Refuse(const std::string& complaint) {
    std::fprintf(stderr, "korvanite: %s\nTry 'korvanite --help' for more information.\n", complaint.c_str());
    return kUsageError;
}

// Wraps the text in single quotes, so "--zom" is reported as '--zom'.
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted.append(text).push_back('\'');
    return quoted;
}

std::string ZoomRange() { return std::to_string(ui::kLeastZoom) + " to " + std::to_string(ui::kMostZoom); }

}  // namespace

CommandLine HandleCommandLine(int argc, char** argv) {
    CommandLine line;
    const char* answer = nullptr;  // the first --help or --version, answered once everything is known good
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Help and version are only noted here; the remaining arguments are still checked, so
        // "--help --bogus" is refused with status 2. With both asked, the first one given wins:
        // "-v -h" prints the version.
        if (AsksForHelp(argument) || AsksForVersion(argument)) {
            if (answer == nullptr) answer = argv[i];
            continue;
        }
        std::optional<std::string_view> zoom;
        if (argument == kZoomOption) {
            // "--zoom" as the last argument has no value to take and is refused.
            if (i + 1 == argc) return {Refuse(Quoted(argument) + " needs a whole number from " + ZoomRange()), std::nullopt};
            // The ++i consumes the next argument as the value, so the loop skips it; "--zoom
            // --help" is refused as a zoom of '--help'.
            zoom = argv[++i];
        } else if (argument.starts_with(kZoomOption) && argument[kZoomOption.size()] == '=') {
            zoom = argument.substr(kZoomOption.size() + 1);
        }
        if (!zoom) return {Refuse("unknown argument " + Quoted(argument)), std::nullopt};
        const std::optional<int> value = ZoomValue(*zoom);
        if (!value) return {Refuse("the zoom must be a whole number from " + ZoomRange() + ", not " + Quoted(*zoom)), std::nullopt};
        // A later zoom overwrites an earlier one: "--zoom 2 --zoom 3" starts at 3.
        line.zoom = *value;
    }
    // With no help or version asked, exitStatus stays empty and the program goes on with the zoom.
    if (answer == nullptr) return line;
    if (AsksForHelp(answer))
        std::fputs(kUsage, stdout);
    else
        std::puts("korvanite " KORVANITE_VERSION);
    // An answer that never reached its reader (a full disk, a closed pipe) is no success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        // errno is the error left by the failed flush or write.
        std::fprintf(stderr, "korvanite: cannot write to standard output: %s\n", std::strerror(errno));
        return {kWriteError, std::nullopt};
    }
    // Status 0 still ends the program before any window is opened.
    return {0, std::nullopt};
}

}  // namespace korv
