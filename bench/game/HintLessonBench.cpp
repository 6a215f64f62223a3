// The hint that teaches, each of its presses timed over positions of random play on pictures of every grade.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Median.h"
#include "game/GradedPictures.h"
#include "game/HintLesson.h"
#include "game/RandomPlay.h"

namespace korv::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kHintStepTargetMs = 1;
constexpr int kNumbersOfEachGrade = 6;
constexpr int kPositionsOfEachPicture = 400;
constexpr std::uint64_t kSeed = 20261218;

class NoEffects final : public PressEffects {
public:
    void requestCue(const char*) override {}
    void showTile(int, int, CellState) override {}
    void showWinWindow() override {}
};

const char* Verdict(double value, double target) { return value <= target ? "met" : "MISSED"; }

struct Slowest {
    double ms = 0;
    std::string where;
};

// Each press is timed `runs` times on a copy of the position and lesson, the median kept; then pressed for real.
double TimedPress(GameState& game, HintLesson& lesson, PressEffects& effects, int runs, std::optional<HintShown>& shown) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        GameState copy = game;
        HintLesson again = lesson;
        const Clock::time_point start = Clock::now();
        const std::optional<HintShown> result = again.Press(copy, effects);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!result) break;
    }
    shown = lesson.Press(game, effects);
    return Median(times);
}

}  // namespace

void BenchHintLesson(int runs) {
    std::vector<std::pair<std::string, BuiltInPicture>> pictures = {{"Harrow field", kHarrowFieldPicture},
                                                                    {"Quill parade", kQuillParadePicture}};
    const char* const gradeNames[] = {"Easy", "Medium", "Hard", "Expert"};
    for (const Grade grade : kGrades)
        for (int number = 1; number <= kNumbersOfEachGrade; ++number)
            pictures.emplace_back(std::string(gradeNames[static_cast<int>(grade)]) + " " + std::to_string(number),
                                  *GradedPicture(grade, number));
    std::vector<double> perPress;
    Slowest slowest;
    NoEffects effects;
    int positions = 0;
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const auto& [name, picture] = pictures[p];
        PlayAtRandom(picture, kSeed + p, kPositionsOfEachPicture, effects, [&](GameState& game, HintLesson& lesson) {
            ++positions;
            std::optional<HintShown> shown;
            for (int stage = 0; stage < 3; ++stage) {
                const double ms = TimedPress(game, lesson, effects, runs, shown);
                perPress.push_back(ms);
                if (ms > slowest.ms) slowest = {ms, name + ", position " + std::to_string(positions) + ", press " +
                                                        std::to_string(stage + 1)};
                if (!shown) return false;
            }
            return true;
        });
    }
    const double median = Median(perPress);
    std::printf("hint lesson presses over %d positions of random play on %zu pictures, %zu presses, median of %d runs each\n",
                positions, pictures.size(), perPress.size(), runs);
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s\n", "hint step, median", median, kHintStepTargetMs,
                Verdict(median, kHintStepTargetMs));
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s  (%s)\n", "hint step, slowest", slowest.ms, kHintStepTargetMs,
                Verdict(slowest.ms, kHintStepTargetMs), slowest.where.c_str());
}

}  // namespace korv::bench

// Argument: repetitions (default 15).
int main(int argc, char** argv) {
    korv::bench::BenchHintLesson(argc > 1 ? std::atoi(argv[1]) : 15);
    return 0;
}
