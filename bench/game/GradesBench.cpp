// Making and checking the pictures of the graded titles, numbers 1..10,000 of each grade, and grading a picture.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "bench/Median.h"
#include "game/Catalogue.h"
#include "game/Clues.h"
#include "game/GradedPictures.h"
#include "game/Grades.h"
#include "game/PictureGenerator.h"

namespace korv::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Each grade's numbers are timed once each in the first pass.
constexpr int kGradedNumbers = 10000;
// The slowest numbers of the single pass, timed again over the repetitions, so that a pause of the machine
// is not taken for the worst case.
constexpr int kRetimedNumbers = 10;
constexpr double kGradedPictureTargetMs = 50;
// Graded: the built-in pictures and "Random 1" to this.
constexpr int kGradedRandomNumbers = 2000;
constexpr double kGradingTargetMs = 5;

// Keeps the optimiser from dropping a result.
volatile int sink = 0;

// A time equal to the target counts as met.
const char* Verdict(double value, double target) { return value <= target ? "met" : "MISSED"; }

// Steady clock wall time of one call, including the std::function call itself.
double MillisecondsOf(const std::function<void()>& work) {
    const Clock::time_point start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// With runs at 0 no time is taken and Median of an empty list gives 0.
double MedianOfRuns(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) times.push_back(MillisecondsOf(work));
    return Median(times);
}

void BenchGradedPictures(int runs) {
    std::printf("a graded title's picture, made and checked, numbers 1..%d of each grade: the median of one run each;"
                " the worst the slowest median of %d runs among the %d slowest numbers\n",
                kGradedNumbers, runs, kRetimedNumbers);
    for (const Grade grade : kGrades) {
        // A factory of timed jobs, one per number. value_or with an empty BuiltInPicture means a
        // number with no picture still yields an element to add into sink.
        const auto make = [grade](int number) {
            return [grade, number] { sink = sink + GradedPicture(grade, number).value_or(BuiltInPicture{})[0]; };
        };
        std::vector<std::pair<double, int>> byTime;
        for (int number = kFirstPictureNumber; number < kFirstPictureNumber + kGradedNumbers; ++number)
            byTime.emplace_back(MillisecondsOf(make(number)), number);
        std::vector<double> times;
        for (const auto& [time, number] : byTime) times.push_back(time);
        const double median = Median(times);
        // Reverse iterators make the sort descending, so byTime[0] is the slowest single timing;
        // equal times fall back to the higher number first.
        std::sort(byTime.rbegin(), byTime.rend());
        // The worst starts from the eleventh slowest single timing, the fastest one not retimed. A
        // retimed number replaces it only if its median is larger, so a first-pass pause that
        // disappears on retiming does not count as the worst.
        double worst = byTime[kRetimedNumbers].first;
        int worstNumber = byTime[kRetimedNumbers].second;
        for (int i = 0; i < kRetimedNumbers; ++i) {
            const double time = MedianOfRuns(runs, make(byTime[static_cast<std::size_t>(i)].second));
            if (time > worst) worst = time, worstNumber = byTime[static_cast<std::size_t>(i)].second;
        }
        std::printf("graded picture, %-6s median %8.3f ms  worst %8.3f ms  target (worst) <= %.0f ms  %s  (number %d)\n",
                    GradeName(grade).data(), median, worst, kGradedPictureTargetMs,
                    Verdict(worst, kGradedPictureTargetMs), worstNumber);
    }
}

void BenchGrading(int runs) {
    std::vector<PictureClues> pictures;
    // Clues of every built-in picture first, then those of the generated numbers, so the list is
    // never empty.
    for (const PuzzleEntry& entry : PuzzleCatalogue) pictures.push_back(GameCluesOf(entry.picture));
    for (int number = kFirstPictureNumber; number < kFirstPictureNumber + kGradedRandomNumbers; ++number)
        pictures.push_back(GameCluesOf(GeneratePicture(number)));
    std::vector<double> times;
    for (const PictureClues& clues : pictures)
        times.push_back(MedianOfRuns(runs, [&clues] { sink = sink + static_cast<int>(GradeOf(clues).value_or(Grade::Easy)); }));
    const double median = Median(times);
    // Safe to dereference: the generated numbers alone give 2000 entries.
    const double worst = *std::max_element(times.begin(), times.end());
    std::printf("grading (GradeOf) the built-in pictures and Random 1..%d, median of %d runs each\n",
                kGradedRandomNumbers, runs);
    std::printf("grading, median %8.3f ms  worst %8.3f ms  target <= %.0f ms  %s\n", median, worst, kGradingTargetMs,
                Verdict(worst, kGradingTargetMs));
}

}  // namespace
}  // namespace korv::bench

// Argument: repetitions (default 15).
int main(int argc, char** argv) {
    // std::atoi gives 0 for a non-number, which leaves every median at 0.
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    korv::bench::BenchGradedPictures(runs);
    korv::bench::BenchGrading(runs);
    return 0;
}
