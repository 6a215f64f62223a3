// Generating the pictures of the first thousand numbers, each timed over repetitions.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/Median.h"
#include "game/PictureGenerator.h"

namespace korv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kNumbers = 1000;
constexpr double kGenerationMedianTargetMs = 50;
constexpr double kGenerationSlowestTargetMs = 500;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Keeps the optimiser from dropping a result.
volatile int sink = 0;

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

}  // namespace
}  // namespace korv::bench

// Argument: repetitions (default 15).
int main(int argc, char** argv) {
    korv::bench::BenchGeneration(argc > 1 ? std::atoi(argv[1]) : 15);
    return 0;
}
