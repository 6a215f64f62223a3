// First paint with a kept game of a full history against a start with nothing kept, launched in turn; medians, ratio.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/Median.h"
#include "bench/game/FullGame.h"
#include "bench/startup/FirstPaintChecks.h"
#include "bench/startup/FirstPaintWatch.h"
#include "bench/startup/PrintRuns.h"

namespace korv::bench {
namespace {

// As wide as the longest label of the runs this program prints.
constexpr int kRunsLabelWidth = 30;

namespace fs = std::filesystem;

// As for the other start-up figures: the audio device open and the start's work done before the program is ended.
constexpr int kSettleMs = 600;
// Reading the game and putting it back may cost the first paint this much.
constexpr double kTarget = 1.03;

// The base folders of one kind of start, under `root`: the game keeps its files in them, for this run alone.
struct Folders {
    fs::path root;

    std::vector<std::string> environment() const {
        return {"XDG_CONFIG_HOME=" + (root / "config").string(), "XDG_STATE_HOME=" + (root / "state").string(),
                "XDG_DATA_HOME=" + (root / "share").string()};
    }
    fs::path gameFile() const { return root / "state" / "korvanite" / "game"; }
};

// The start as its kind wants it, whatever the launch before kept at its end: nothing at all, or the kept game alone.
bool Prepare(const Folders& folders, const std::string* keptGame) {
    std::error_code failed;
    fs::remove_all(folders.root, failed);
    if (keptGame == nullptr) return !failed;
    fs::create_directories(folders.gameFile().parent_path(), failed);
    std::ofstream file(folders.gameFile(), std::ios::binary);
    file << *keptGame;
    return !failed && file.flush().good();
}

bool Launch(const std::string& game, const Folders& folders, const std::string* keptGame, const FrameCheck& painted,
            std::vector<double>* into) {
    if (!Prepare(folders, keptGame)) {
        std::fprintf(stderr, "kept_game_bench: cannot make the folders under %s\n", folders.root.c_str());
        return false;
    }
    StartupFigures figures;
    std::string error;
    if (!MeasureStartup({game}, painted, kSettleMs, figures, error, folders.environment())) {
        std::fprintf(stderr, "kept_game_bench: %s\n", error.c_str());
        return false;
    }
    if (into != nullptr) into->push_back(figures.firstPaintMs);
    return true;
}

}  // namespace
}  // namespace korv::bench

int main(int argc, char** argv) {
    using namespace korv::bench;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUNS GAME   (on the X display named by DISPLAY)\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string game = argv[2];
    std::error_code failed;
    std::string pattern = (fs::temp_directory_path(failed) / "kept-game-bench-XXXXXX").string();
    if (failed || mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "kept_game_bench: cannot make a scratch folder\n");
        return 1;
    }
    const fs::path root = pattern;
    const Folders none{root / "none"};
    const Folders kept{root / "kept"};
    const korv::SavedGame saved = FullSavedGame();
    const std::string keptText = korv::WriteSavedGame(saved);
    const GameFirstPaint emptyBoard;
    const GameFirstPaint keptBoard(1, saved.board);

    std::vector<double> noneRuns;
    std::vector<double> keptRuns;
    // One launch of each first, so that neither pays alone for a cold page cache; then each goes first in turn.
    bool ok = Launch(game, none, nullptr, emptyBoard, nullptr) && Launch(game, kept, &keptText, keptBoard, nullptr);
    for (int run = 0; ok && run < runs; ++run) {
        if (run % 2 == 0)
            ok = Launch(game, none, nullptr, emptyBoard, &noneRuns) &&
                 Launch(game, kept, &keptText, keptBoard, &keptRuns);
        else
            ok = Launch(game, kept, &keptText, keptBoard, &keptRuns) &&
                 Launch(game, none, nullptr, emptyBoard, &noneRuns);
    }
    fs::remove_all(root, failed);
    if (!ok) return 1;

    std::printf("first paint, %d launches each, interleaved; a kept game of %zu history steps (%zu bytes) or none\n",
                runs, saved.steps.size(), keptText.size());
    PrintRuns("kept game ms:", keptRuns, kRunsLabelWidth);
    PrintRuns("nothing kept ms:", noneRuns, kRunsLabelWidth);
    const double ratio = Median(keptRuns) / Median(noneRuns);
    std::printf("first paint, kept game         game %9.1f ms  nothing kept %9.1f ms  ratio %.3f  target <= %.2f  %s\n",
                Median(keptRuns), Median(noneRuns), ratio, kTarget, ratio <= kTarget ? "met" : "MISSED");
    return 0;
}
