// Start-up benchmark: the game against the baseline program and two peer games, launched in turn; medians, ratios.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "bench/Median.h"
#include "bench/startup/FirstPaintChecks.h"
#include "bench/startup/FirstPaintWatch.h"
#include "bench/startup/PrintRuns.h"
#include "bench/startup/PeerPaintChecks.h"
#include "bench/startup/PeerSessionBus.h"

namespace korv::bench {
namespace {

// As wide as the longest label of the runs this program prints.
constexpr int kRunsLabelWidth = 28;

// Long enough for the audio device to have opened and the cues to be converted.
constexpr int kSettleMs = 600;
// Another build of the game, set against this one: this build may take at most this much of its figure.
constexpr double kOtherBuildTarget = 1.05;

struct Series {
    std::vector<double> firstPaintMs;
    std::vector<double> peakKiB;
};

// Other games of the kind, as Debian installs them, each with what shows its first board drawn.
struct Peer {
    const char* name;
    const char* program;
    bool (*painted)(const ScreenFrame&);
};
constexpr Peer kPeers[] = {
    {"sgt-pattern", "/usr/games/sgt-pattern", PatternBoardShown},
    {"picmi", "/usr/games/picmi", PicmiBoardShown},
};

// A home and XDG directories of the run's own for the peers and their buses, the same for every launch,
// so that no setting of the machine's user is read or changed; removed with the object.
class PeerHome {
public:
    PeerHome() {
        std::error_code failed;
        std::string pattern = (std::filesystem::temp_directory_path(failed) / "startup-peers-XXXXXX").string();
        if (failed || mkdtemp(pattern.data()) == nullptr) return;
        root_ = pattern;
        const std::string home = root_ + "/home";
        if (!std::filesystem::create_directory(home, failed)) return;
        changes_ = {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_DATA_HOME=" + home + "/.local/share",
                    "XDG_CACHE_HOME=" + home + "/.cache"};
    }
    ~PeerHome() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    PeerHome(const PeerHome&) = delete;
    PeerHome& operator=(const PeerHome&) = delete;

    // Empty if the directories could not be made.
    const std::vector<std::string>& environment() const { return changes_; }

private:
    std::string root_;
    std::vector<std::string> changes_;
};

bool Launch(const std::string& program, const FrameCheck& painted, Series* into,
            const std::vector<std::string>& changes = {}) {
    StartupFigures figures;
    std::string error;
    if (!MeasureStartup({program}, painted, kSettleMs, figures, error, changes)) {
        std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
        return false;
    }
    if (into != nullptr) {
        into->firstPaintMs.push_back(figures.firstPaintMs);
        into->peakKiB.push_back(figures.peakKiB);
    }
    return true;
}

// Its bus is started before the launch and ended after the peer itself.
bool LaunchPeer(const Peer& peer, const PeerHome& home, Series* into) {
    PeerSessionBus bus;
    std::string error;
    if (!bus.Start(home.environment(), error)) {
        std::fprintf(stderr, "startup_bench: %s\n", error.c_str());
        return false;
    }
    std::vector<std::string> changes = home.environment();
    changes.push_back(bus.environmentEntry());
    return Launch(peer.program, peer.painted, into, changes);
}

void PrintFigure(const char* name, const char* unit, const std::vector<double>& game,
                 const std::vector<double>& baseline, double target) {
    const double ratio = Median(game) / Median(baseline);
    std::printf("%-26s game %9.1f %s  baseline %9.1f %s  ratio %.3f  target <= %.2f  %s\n", name, Median(game), unit,
                Median(baseline), unit, ratio, target, ratio <= target ? "met" : "MISSED");
}

// This build against another: the ratio this one over the other.
void PrintAgainstOther(const char* name, const char* unit, const std::vector<double>& game,
                       const std::vector<double>& other) {
    const double ratio = Median(game) / Median(other);
    std::printf("against other build, %-17s game %9.1f %s  other %9.1f %s  ratio %.3f  target <= %.2f  %s\n", name,
                Median(game), unit, Median(other), unit, ratio, kOtherBuildTarget,
                ratio <= kOtherBuildTarget ? "met" : "MISSED");
}

// A floor has no target: its ratios show what the toolkit alone costs for what it adds.
void PrintFloor(const std::string& program, const Series& floor, const Series& baseline) {
    std::printf("floor %-20s first paint %6.1f ms  ratio %.3f   peak %8.1f KiB  ratio %.3f\n",
                program.substr(program.rfind('/') + 1).c_str(), Median(floor.firstPaintMs),
                Median(floor.firstPaintMs) / Median(baseline.firstPaintMs), Median(floor.peakKiB),
                Median(floor.peakKiB) / Median(baseline.peakKiB));
}

// Nor has a peer: its ratios set the game and the baseline beside another game of the kind.
void PrintPeer(const char* name, const Series& peer, const Series& baseline, const Series& game) {
    const double paint = Median(peer.firstPaintMs);
    const double peak = Median(peer.peakKiB);
    std::printf("peer %-12s first paint %6.1f ms  x%.2f baseline  x%.2f game   "
                "peak %6.0f KiB  x%.2f baseline  x%.2f game\n",
                name, paint, paint / Median(baseline.firstPaintMs), paint / Median(game.firstPaintMs), peak,
                peak / Median(baseline.peakKiB), peak / Median(game.peakKiB));
}

}  // namespace
}  // namespace korv::bench

int main(int argc, char** argv) {
    using namespace korv::bench;
    constexpr std::string_view kCompare = "--compare=";
    std::string other;
    if (argc > 1 && std::string_view(argv[1]).starts_with(kCompare)) {
        other = argv[1] + kCompare.size();
        --argc;
        ++argv;
    }
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: %s [--compare=OTHER_GAME] RUNS GAME BASELINE [FLOOR...]   (on the X display named by "
                     "DISPLAY)\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string game = argv[2];
    const std::string baseline = argv[3];
    const std::vector<std::string> floors(argv + 4, argv + argc);
    const GameFirstPaint gamePainted;
    const PictureShown baselinePainted;  // the floors show the baseline's window too
    for (const Peer& peer : kPeers)
        if (access(peer.program, X_OK) != 0) {
            std::fprintf(stderr, "startup_bench: %s is missing (tools/bench.sh installs it)\n", peer.program);
            return 1;
        }
    const PeerHome peerHome;
    if (peerHome.environment().empty()) {
        std::fprintf(stderr, "startup_bench: cannot make a home directory for the peer games\n");
        return 1;
    }

    // One launch of each first, so that none pays alone for a cold page cache.
    if (!Launch(baseline, baselinePainted, nullptr) || !Launch(game, gamePainted, nullptr)) return 1;
    if (!other.empty() && !Launch(other, gamePainted, nullptr)) return 1;
    for (const std::string& floor : floors)
        if (!Launch(floor, baselinePainted, nullptr)) return 1;
    for (const Peer& peer : kPeers)
        if (!LaunchPeer(peer, peerHome, nullptr)) return 1;
    Series gameRuns;
    Series otherRuns;
    Series baselineRuns;
    std::vector<Series> floorRuns(floors.size());
    std::vector<Series> peerRuns(std::size(kPeers));
    for (int run = 0; run < runs; ++run) {
        if (!Launch(baseline, baselinePainted, &baselineRuns)) return 1;
        // The two builds take turns at going first, so that neither always follows the baseline.
        const bool otherFirst = !other.empty() && run % 2 == 1;
        if (otherFirst && !Launch(other, gamePainted, &otherRuns)) return 1;
        if (!Launch(game, gamePainted, &gameRuns)) return 1;
        if (!other.empty() && !otherFirst && !Launch(other, gamePainted, &otherRuns)) return 1;
        for (std::size_t i = 0; i < floors.size(); ++i)
            if (!Launch(floors[i], baselinePainted, &floorRuns[i])) return 1;
        for (std::size_t i = 0; i < std::size(kPeers); ++i)
            if (!LaunchPeer(kPeers[i], peerHome, &peerRuns[i])) return 1;
    }

    std::printf("start-up, %d launches each, interleaved; medians\n", runs);
    PrintRuns("game first paint ms:", gameRuns.firstPaintMs, kRunsLabelWidth);
    PrintRuns("baseline first paint ms:", baselineRuns.firstPaintMs, kRunsLabelWidth);
    PrintRuns("game peak KiB:", gameRuns.peakKiB, kRunsLabelWidth);
    PrintRuns("baseline peak KiB:", baselineRuns.peakKiB, kRunsLabelWidth);
    if (!other.empty()) {
        std::printf("  other build: %s\n", other.c_str());
        PrintRuns("other build first paint ms:", otherRuns.firstPaintMs, kRunsLabelWidth);
        PrintRuns("other build peak KiB:", otherRuns.peakKiB, kRunsLabelWidth);
    }
    for (std::size_t i = 0; i < std::size(kPeers); ++i) {
        PrintRuns(std::string(kPeers[i].name) + " first paint ms:", peerRuns[i].firstPaintMs, kRunsLabelWidth);
        PrintRuns(std::string(kPeers[i].name) + " peak KiB:", peerRuns[i].peakKiB, kRunsLabelWidth);
    }
    PrintFigure("start-up to first paint", "ms ", gameRuns.firstPaintMs, baselineRuns.firstPaintMs, 1.25);
    PrintFigure("peak resident memory", "KiB", gameRuns.peakKiB, baselineRuns.peakKiB, 1.15);
    if (!other.empty()) {
        PrintAgainstOther("first paint", "ms ", gameRuns.firstPaintMs, otherRuns.firstPaintMs);
        PrintAgainstOther("peak memory", "KiB", gameRuns.peakKiB, otherRuns.peakKiB);
    }
    for (std::size_t i = 0; i < floors.size(); ++i) PrintFloor(floors[i], floorRuns[i], baselineRuns);
    for (std::size_t i = 0; i < std::size(kPeers); ++i)
        PrintPeer(kPeers[i].name, peerRuns[i], baselineRuns, gameRuns);
    return 0;
}
