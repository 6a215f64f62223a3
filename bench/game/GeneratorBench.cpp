// Generating the pictures of the first thousand numbers, and finding hints while hints alone play puzzles.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "bench/Median.h"
#include "game/Catalogue.h"
#include "game/Clues.h"
#include "game/Hint.h"
#include "game/PictureGenerator.h"

namespace korv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNumbers = 1000;
constexpr double kGenerationMedianTargetMs = 50;
constexpr double kGenerationSlowestTargetMs = 500;
constexpr double kHintTargetMs = 5;
// Puzzles played by hints: the built-in ones and this many generated ones.
constexpr int kHintedNumbers = 20;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps the optimiser from dropping a result.
volatile int sink = 0;

class NoEffects final : public PressEffects {
public:
    void requestCue(const char*) override {}
    void showTile(int, int, CellState) override {}
    void showWinWindow() override {}
};

const char* Verdict(double value, double target) { return value <= target ? "met" : "MISSED"; }

// Each number's time is the median of its repetitions; the figures are over the numbers.
void BenchGeneration(int runs) {
    std::vector<double> perNumber;
    double slowest = 0;
    int slowestNumber = 0;
    for (int number = kFirstPictureNumber; number < kFirstPictureNumber + kNumbers; ++number) {
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            const Clock::time_point start = Clock::now();
            sink = sink + GeneratePicture(number)[0];
            times.push_back(MillisecondsSince(start));
        }
        const double time = Median(times);
        perNumber.push_back(time);
        if (time > slowest) slowest = time, slowestNumber = number;
    }
    const double median = Median(perNumber);
    std::printf("generating a picture, numbers %d..%d, median of %d runs each\n", kFirstPictureNumber,
                kFirstPictureNumber + kNumbers - 1, runs);
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s\n", "generation, median", median, kGenerationMedianTargetMs,
                Verdict(median, kGenerationMedianTargetMs));
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s  (number %d)\n", "generation, slowest", slowest,
                kGenerationSlowestTargetMs, Verdict(slowest, kGenerationSlowestTargetMs), slowestNumber);
}

// Every hint on the way from an empty board to the finished picture; each step's time is the median of
// its repetitions, and the figures are over the steps.
void BenchHints(int runs) {
    std::vector<BuiltInPicture> pictures = {kHarrowFieldPicture, kQuillParadePicture};
    for (int number = kFirstPictureNumber; number < kFirstPictureNumber + kHintedNumbers; ++number)
        pictures.push_back(GeneratePicture(number));
    std::vector<double> perStep;
    NoEffects effects;
    for (const BuiltInPicture& picture : pictures) {
        GameState game;
        game.solution = picture;
        game.CountTargetMarks();
        // The hints read the clues, not the picture.
        ComputeClues(game);
        // Each deduction marks an unmarked cell and each contradiction clears a wrong mark, so a play that
        // goes on longer than this is going round in circles.
        for (int steps = 0;; ++steps) {
            if (steps > 2 * kCellCount) {
                std::fprintf(stderr, "hints went round in circles on puzzle %td\n", &picture - pictures.data());
                std::exit(1);
            }
            std::vector<double> times;
            std::optional<Hint> hint;
            for (int run = 0; run < runs; ++run) {
                const Clock::time_point start = Clock::now();
                hint = FindHint(game);
                times.push_back(MillisecondsSince(start));
            }
            perStep.push_back(Median(times));
            if (!hint) break;
            ApplyHint(game, *hint, effects);
        }
    }
    double slowest = 0;
    for (const double time : perStep) slowest = time > slowest ? time : slowest;
    const double median = Median(perStep);
    std::printf("hints while hints alone play %zu puzzles, %zu steps, median of %d runs each\n", pictures.size(),
                perStep.size(), runs);
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s\n", "hint, median", median, kHintTargetMs,
                Verdict(median, kHintTargetMs));
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s\n", "hint, slowest", slowest, kHintTargetMs,
                Verdict(slowest, kHintTargetMs));
}

}  // namespace
}  // namespace korv::bench

// Argument: repetitions (default 15).
int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    korv::bench::BenchGeneration(runs);
    korv::bench::BenchHints(runs);
    return 0;
}
