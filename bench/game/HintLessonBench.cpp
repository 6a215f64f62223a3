// The hint that teaches, each of its presses timed over positions of random play on pictures of every grade.
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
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

// The three presses of a hint on the position, each timed `runs` times by a new lesson on a copy of the game,
// kept in one place since the lesson knows its game by its address; the medians by press. A new lesson reads
// every line afresh at its first press, where one kept through play reads only the lines that changed.
std::array<double, 3> TimedPresses(const GameState& game, GameState& scratch, PressEffects& effects, int runs) {
    std::array<std::vector<double>, 3> times;
    for (int run = 0; run < runs; ++run) {
        scratch = game;
        HintLesson lesson;
        for (std::size_t press = 0; press < times.size(); ++press) {
            const Clock::time_point start = Clock::now();
            const bool shown = lesson.Press(scratch, effects).has_value();
            times[press].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (!shown) return {Median(times[0]), 0, 0};
        }
    }
    return {Median(times[0]), Median(times[1]), Median(times[2])};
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
    // The first press alone, which finds the step.
    std::vector<double> perFirstPress;
    Slowest slowest;
    // On the heap: a game with its history is some 40 KB.
    const auto scratch = std::make_unique<GameState>();
    NoEffects effects;
    int positions = 0;
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const auto& [name, picture] = pictures[p];
        PlayAtRandom(picture, kSeed + p, kPositionsOfEachPicture, effects, [&](GameState& game, HintLesson& lesson) {
            ++positions;
            const std::array<double, 3> times = TimedPresses(game, *scratch, effects, runs);
            perFirstPress.push_back(times[0]);
            for (std::size_t press = 0; press < times.size(); ++press) {
                perPress.push_back(times[press]);
                if (times[press] > slowest.ms)
                    slowest = {times[press], name + ", position " + std::to_string(positions) + ", press " +
                                                 std::to_string(press + 1)};
            }
            for (int press = 0; press < 3; ++press)
                if (!lesson.Press(game, effects)) return false;
            return true;
        });
    }
    const double median = Median(perPress);
    std::printf("hint lesson presses over %d positions of random play on %zu pictures, %zu presses, median of %d runs each\n",
                positions, pictures.size(), perPress.size(), runs);
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s\n", "hint step, median", median, kHintStepTargetMs,
                Verdict(median, kHintStepTargetMs));
    const double firstMedian = Median(perFirstPress);
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s\n", "hint step, first press, median", firstMedian,
                kHintStepTargetMs, Verdict(firstMedian, kHintStepTargetMs));
    std::printf("%-30s %10.3f ms  target <= %.0f ms  %s  (%s)\n", "hint step, slowest", slowest.ms, kHintStepTargetMs,
                Verdict(slowest.ms, kHintStepTargetMs), slowest.where.c_str());
}

}  // namespace korv::bench

// Argument: repetitions (default 15).
int main(int argc, char** argv) {
    korv::bench::BenchHintLesson(argc > 1 ? std::atoi(argv[1]) : 15);
    return 0;
}
