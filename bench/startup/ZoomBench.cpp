// Zoom benchmark: key to the main window painted at its new size, and the peak memory of a start at zoom 4.
#include <X11/keysym.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/Median.h"
#include "bench/startup/FirstPaintChecks.h"
#include "bench/startup/FirstPaintWatch.h"
#include "bench/startup/PrintRuns.h"

namespace korv::bench {
namespace {

// As wide as the longest label of the runs this program prints.
constexpr int kRunsLabelWidth = 34;

// As for the start-up figures: the audio device open and the start's work done before anything is timed.
constexpr int kSettleMs = 600;
// After each step, for what the program does once the new size is on screen.
constexpr int kStepGapMs = 250;
constexpr double kStepBoundMs = 50;
constexpr int kMostZoom = 4;

struct Step {
    int from, to;
};
// Up one at a time to the largest zoom and down again.
constexpr std::array<Step, 6> kSteps{{{1, 2}, {2, 3}, {3, 4}, {4, 3}, {3, 2}, {2, 1}}};

using StepSeries = std::array<std::vector<double>, kSteps.size()>;

struct Series {
    StepSeries gameSteps;
    StepSeries baselineSteps;
    std::vector<double> peakZoomOneKiB;
    std::vector<double> peakZoomFourKiB;
    std::vector<double> firstPaintZoomFourMs;
    int gameGrabsNotPassed = 0;
    int baselineGrabsNotPassed = 0;
};

bool Failed(const std::string& error) {
    std::fprintf(stderr, "zoom_bench: %s\n", error.c_str());
    return false;
}

// Each step is Ctrl+= up or Ctrl+- down, as a player zooms; `atZoom(z)` says when zoom z is on screen.
template <typename AtZoom>
bool TimeSteps(WatchedProgram& watched, const AtZoom& atZoom, StepSeries* into, int* grabsNotPassed) {
    std::string error;
    const int before = watched.grabsNotPassed();
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const Step step = kSteps[i];
        const Clock::time_point sent = watched.SendControlKey(step.to > step.from ? XK_equal : XK_minus);
        double ms = 0;
        const int side = kWindowSide * step.to;
        if (!watched.WaitUntil(atZoom(step.to), sent, ms, error, side, side)) return Failed(error);
        if (into != nullptr) (*into)[i].push_back(ms);
        std::this_thread::sleep_for(std::chrono::milliseconds(kStepGapMs));
    }
    if (grabsNotPassed != nullptr) *grabsNotPassed += watched.grabsNotPassed() - before;
    return true;
}

// The game from its start at zoom 1 through every step; the zoom-1 grab before the first step is what
// each step must show blown up.
bool GameSteps(const std::string& game, Series* into) {
    WatchedProgram watched;
    std::string error;
    double firstPaint = 0;
    if (!watched.Launch({game}, error) ||
        !watched.WaitUntil(GameFirstPaint(), watched.launchedAt(), firstPaint, error))
        return Failed(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    if (into != nullptr) into->peakZoomOneKiB.push_back(watched.PeakKiB());
    std::shared_ptr<const FrameCopy> atZoomOne;
    watched.Grab([&](const ScreenFrame& frame) { atZoomOne = std::make_shared<const FrameCopy>(frame); });
    if (atZoomOne == nullptr) return Failed("no grab of " + game + " at zoom 1");
    std::array<FrameCheck, kMostZoom + 1> atZoom;
    for (int zoom = 1; zoom <= kMostZoom; ++zoom) atZoom[zoom] = GameAtZoom(atZoomOne, zoom);
    return TimeSteps(watched, [&](int zoom) -> const FrameCheck& { return atZoom[zoom]; },
                     into != nullptr ? &into->gameSteps : nullptr, into != nullptr ? &into->gameGrabsNotPassed : nullptr);
}

bool GameAtZoomFour(const std::string& game, Series* into) {
    StartupFigures figures;
    std::string error;
    if (!MeasureStartup({game, "--zoom", std::to_string(kMostZoom)}, GameFirstPaint(kMostZoom), kSettleMs, figures,
                        error))
        return Failed(error);
    if (into != nullptr) {
        into->peakZoomFourKiB.push_back(figures.peakKiB);
        into->firstPaintZoomFourMs.push_back(figures.firstPaintMs);
    }
    return true;
}

bool BaselineSteps(const std::string& baseline, Series* into) {
    WatchedProgram watched;
    std::string error;
    double firstPaint = 0;
    if (!watched.Launch({baseline}, error) ||
        !watched.WaitUntil(PictureShown(1, true), watched.launchedAt(), firstPaint, error))
        return Failed(error);
    std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
    std::array<FrameCheck, kMostZoom + 1> atZoom;
    for (int zoom = 1; zoom <= kMostZoom; ++zoom) atZoom[zoom] = PictureShown(zoom, true);
    return TimeSteps(watched, [&](int zoom) -> const FrameCheck& { return atZoom[zoom]; },
                     into != nullptr ? &into->baselineSteps : nullptr,
                     into != nullptr ? &into->baselineGrabsNotPassed : nullptr);
}

bool Round(const std::string& game, const std::string& baseline, Series* into) {
    return BaselineSteps(baseline, into) && GameSteps(game, into) && GameAtZoomFour(game, into);
}

}  // namespace
}  // namespace korv::bench

int main(int argc, char** argv) {
    using namespace korv::bench;
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: %s RUNS GAME ZOOM_BASELINE   (on the X display named by DISPLAY, at least 1392 x 1392)\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::string game = argv[2];
    const std::string baseline = argv[3];

    // One round first, not counted, so that none pays alone for a cold page cache.
    if (!Round(game, baseline, nullptr)) return 1;
    Series series;
    for (int run = 0; run < runs; ++run)
        if (!Round(game, baseline, &series)) return 1;

    std::printf("zoom, %d launches each, interleaved; from the key sent to the paint at the new size; medians\n", runs);
    char label[64];
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        std::snprintf(label, sizeof label, "game %d->%d ms:", kSteps[i].from, kSteps[i].to);
        PrintRuns(label, series.gameSteps[i], kRunsLabelWidth);
        std::snprintf(label, sizeof label, "baseline %d->%d ms:", kSteps[i].from, kSteps[i].to);
        PrintRuns(label, series.baselineSteps[i], kRunsLabelWidth);
    }
    PrintRuns("game peak KiB, zoom 1:", series.peakZoomOneKiB, kRunsLabelWidth);
    PrintRuns("game peak KiB, --zoom 4:", series.peakZoomFourKiB, kRunsLabelWidth);
    PrintRuns("game first paint ms, --zoom 4:", series.firstPaintZoomFourMs, kRunsLabelWidth);
    std::printf("  grabs turned down during the steps: game %d, baseline %d (of %d steps each)\n",
                series.gameGrabsNotPassed, series.baselineGrabsNotPassed, runs * static_cast<int>(kSteps.size()));
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        const double gameMs = Median(series.gameSteps[i]);
        const double baselineMs = Median(series.baselineSteps[i]);
        std::printf("zoom step %d->%d            game %7.2f ms  baseline %7.2f ms  ratio %5.2f  target <= %.0f ms  %s\n",
                    kSteps[i].from, kSteps[i].to, gameMs, baselineMs, gameMs / baselineMs, kStepBoundMs,
                    gameMs <= kStepBoundMs ? "met" : "MISSED");
    }
    const double zoomOne = Median(series.peakZoomOneKiB);
    const double zoomFour = Median(series.peakZoomFourKiB);
    std::printf("peak resident memory, --zoom 4: %9.1f KiB  zoom 1 in the same rounds %9.1f KiB  ratio %.3f (no target)\n",
                zoomFour, zoomOne, zoomFour / zoomOne);
    std::printf("first paint, --zoom 4:          %9.1f ms (no target)\n", Median(series.firstPaintZoomFourMs));
    return 0;
}
