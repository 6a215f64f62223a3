// puzzle-grades: solves the built-in pictures and "Random 1".."Random N" by a player's steps, and writes each
// picture's measures and their spread, to choose the thresholds of the grades by; measures the graded
// titles' pictures and their making time, and writes the table of the expert pictures.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "game/Catalogue.h"
#include "game/GradedPictures.h"
#include "game/Grades.h"
#include "game/PictureGenerator.h"
#include "game/SolveMeasures.h"
#include "game/SolverGrid.h"

namespace {

// Printed to stderr, with status 2, for any argument the parser in main rejects.
constexpr std::string_view kUsage =
    "usage: puzzle-grades [--each] [COUNT]   measures of the built-in pictures and Random 1..COUNT (3000)\n"
    "       puzzle-grades --graded COUNT [FIRST]  measures and making times of each grade's numbers FIRST (1)\n"
    "                                         to FIRST + COUNT - 1\n"
    "       puzzle-grades --expert-table K    the source of game/ExpertAttempts.cpp for expert numbers 1..K\n";

// The empty string covers a value outside the four listed outcomes.
constexpr std::string_view OutcomeName(korv::SolveOutcome outcome) {
    switch (outcome) {
        case korv::SolveOutcome::SolvedByLines: return "lines";
        case korv::SolveOutcome::SolvedWithContradictions: return "contradictions";
        case korv::SolveOutcome::Stalled: return "stalled";
        case korv::SolveOutcome::Stopped: return "stopped";
    }
    return "";
}

// A title paired with one solve's measures. WriteGraded leaves the title empty because WriteRange
// never prints it.
struct Measured {
    std::string title;
    korv::SolveMeasures measures;
};

// Writes one tab-separated line: title, rounds, outcome, then "steps/cells" for each reasoning
// kind in kReasoningOrder.
void WriteRow(const Measured& each) {
    const korv::SolveMeasures& m = each.measures;
    std::cout << each.title << "\trounds " << m.rounds << "\t" << OutcomeName(m.outcome);
    for (const korv::Reasoning kind : korv::kReasoningOrder)
        std::cout << "\t" << korv::ReasoningName(kind) << " " << m.Steps(kind) << "/" << m.cells[korv::KindIndex(kind)];
    std::cout << '\n';
}

template <typename Measure>
void WriteSpread(std::string_view name, const std::vector<Measured>& all, Measure measure) {
    std::vector<int> values;
    for (const Measured& each : all) values.push_back(measure(each.measures));
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) { return values[static_cast<std::size_t>(share * (values.size() - 1))]; };
    std::cout << name << ":\tmin " << values.front() << "  p10 " << at(0.1) << "  p25 " << at(0.25) << "  median "
              << at(0.5) << "  p75 " << at(0.75) << "  p90 " << at(0.9) << "  p99 " << at(0.99) << "  max "
              << values.back() << '\n';
}


// Adds up the run counts over every row line and every column line.
int ClueNumbers(const korv::PictureClues& clues) {
    int numbers = 0;
    for (const korv::LineRuns& line : clues.rows) numbers += line.count;
    for (const korv::LineRuns& line : clues.columns) numbers += line.count;
    return numbers;
}

// Writes "name median (min..max)" on the current line. The median is the upper middle value, index
// n/2: with 4 values that is index 2, the third. Callers pass only non-empty lists.
template <typename Measure>
void WriteRange(std::string_view name, const std::vector<Measured>& all, Measure measure) {
    std::vector<int> values;
    for (const Measured& each : all) values.push_back(measure(each.measures));
    std::sort(values.begin(), values.end());
    std::cout << "  " << name << " " << values[values.size() / 2] << " (" << values.front() << ".." << values.back()
              << ")";
}

// Each grade's pictures of numbers first..first + count - 1: their measures, and the time that making and
// checking one took.
void WriteGraded(int first, int count) {
    // Each grade is measured over the same range of numbers.
    for (const korv::Grade grade : korv::kGrades) {
        std::vector<Measured> pictures;
        std::vector<double> times;
        std::vector<int> clueNumbers;
        int missing = 0;
        for (int number = first; number < first + count; ++number) {
            // Only GradedPicture is timed, so a number that yields no picture still adds its time.
            const auto start = std::chrono::steady_clock::now();
            const std::optional<korv::BuiltInPicture> picture = korv::GradedPicture(grade, number);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (!picture) {
                ++missing;
                continue;
            }
            const korv::PictureClues clues = korv::GameCluesOf(*picture);
            clueNumbers.push_back(ClueNumbers(clues));
            pictures.push_back({{}, korv::MeasureSolve(clues)});
        }
        // times holds one entry per number, at least one, so the median index is valid even when
        // every number is missing.
        std::sort(times.begin(), times.end());
        std::cout << korv::GradeName(grade) << ": " << pictures.size() << " pictures, " << missing
                  << " numbers without one; make and check: median " << times[times.size() / 2] << " ms  worst "
                  << times.back() << " ms\n";
        // With no pictures there is nothing to take ranges of, so this grade's line ends after the
        // timing.
        if (pictures.empty()) continue;
        std::sort(clueNumbers.begin(), clueNumbers.end());
        std::cout << "  clue numbers " << clueNumbers[clueNumbers.size() / 2] << " (" << clueNumbers.front() << ".."
                  << clueNumbers.back() << ")";
        WriteRange("rounds", pictures, [](const korv::SolveMeasures& m) { return m.rounds; });
        std::cout << "\n  steps, median (range):";
        for (const korv::Reasoning kind : korv::kReasoningOrder)
            WriteRange(korv::ReasoningName(kind), pictures, [kind](const korv::SolveMeasures& m) { return m.Steps(kind); });
        std::cout << '\n';
    }
}

// The first expert attempt of numbers 1..count, found on a few threads, written as the table's source.
void WriteExpertTable(int count) {
    // Each slot is written by exactly one thread, and it is read only after all threads have
    // joined.
    std::vector<int> attempts(static_cast<std::size_t>(count));
    // hardware_concurrency may return 0, which the outer max turns into 1. The inner min caps the
    // count at 4.
    const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Threads stride through the numbers. With 4 threads, thread 1 takes 2, 6, 10 and so
            // on.
            for (int number = 1 + static_cast<int>(t); number <= count; number += static_cast<int>(threads))
                attempts[static_cast<std::size_t>(number - 1)] = korv::FirstGradedAttempt(korv::Grade::Expert, number);
        });
    // Every thread must finish before the table is printed, or some slots would still be zero.
    for (std::thread& worker : workers) worker.join();
    std::cout << "// Made by `puzzle-grades --expert-table " << count
              << "`: the first expert candidate of each number.\n#include <array>\n\n#include \"game/GradedPictures.h\"\n\n"
                 "namespace korv {\n\nnamespace {\nconstexpr std::array<std::uint16_t, "
              << count << "> kAttempts = {";
    // Sixteen values per line, each line opened with a newline and three spaces.
    for (int i = 0; i < count; ++i) std::cout << (i % 16 == 0 ? "\n   " : "") << ' ' << attempts[static_cast<std::size_t>(i)] << ',';
    std::cout << "\n};\n}  // namespace\n\nstd::span<const std::uint16_t> ExpertAttempts() { return kAttempts; }\n\n}  // namespace korv\n";
}

}  // namespace

int main(int argc, char** argv) {
    bool each = false;
    // Number of generated pictures measured when no count is given.
    int count = 3000;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--each") {
            each = true;
        } else if ((argument == "--graded" || argument == "--expert-table") && i + 1 < argc) {
            // This count shadows the outer one. atoi gives 0 for a non-number, which the count < 1
            // test then rejects.
            const int count = std::atoi(argv[i + 1]);
            // FIRST is read only for --graded, and only when another argument follows COUNT.
            const bool fromFirst = argument == "--graded" && i + 2 < argc;
            const int first = fromFirst ? std::atoi(argv[i + 2]) : korv::kFirstPictureNumber;
            // The whole range FIRST..FIRST+COUNT-1 must lie in the picture numbers, and nothing
            // may follow. For example, "--graded 10 5" needs 14 <= kLastPictureNumber and argc ==
            // i + 3.
            if (count < 1 || first < korv::kFirstPictureNumber || first + count - 1 > korv::kLastPictureNumber ||
                i + 2 + (fromFirst ? 1 : 0) != argc) {
                std::cerr << kUsage;
                return 2;
            }
            if (argument == "--graded")
                WriteGraded(first, count);
            else
                WriteExpertTable(count);
            // These modes return straight away, so a --each given before them has no effect.
            return 0;
        } else if (!argument.empty() && argument.find_first_not_of("0123456789") == std::string_view::npos &&
                   argument.size() <= 6) {
            count = std::max(1, std::atoi(argv[i]));
        } else {
            std::cerr << kUsage;
            return 2;
        }
    }
    std::vector<Measured> generated;
    std::vector<Measured> builtIn;
    double slowest = 0;
    double total = 0;
    // Built-in pictures are measured but not timed. Only the generated ones below count toward the
    // time figures.
    for (const korv::PuzzleEntry& entry : korv::PuzzleCatalogue)
        builtIn.push_back({std::string(entry.title), korv::MeasureSolve(korv::GameCluesOf(entry.picture))});
    for (int number = 1; number <= count; ++number) {
        // Clues are made before the clock starts, so the times cover only MeasureSolve.
        const korv::PictureClues clues = korv::GameCluesOf(korv::GeneratePicture(number));
        const auto start = std::chrono::steady_clock::now();
        const korv::SolveMeasures measures = korv::MeasureSolve(clues);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, ms);
        total += ms;
        generated.push_back({std::string(korv::kGeneratedTitlePrefix) + std::to_string(number), measures});
    }
    for (const Measured& picture : builtIn) WriteRow(picture);
    if (each)
        for (const Measured& picture : generated) WriteRow(picture);

    std::cout << "\nover Random 1.." << count << ":\n";
    // Tallies by the outcome's underlying value, printed as lines, contradictions and stalled for
    // 0, 1 and 2.
    int byOutcome[3] = {};
    for (const Measured& picture : generated) ++byOutcome[static_cast<int>(picture.measures.outcome)];
    std::cout << "outcome:\tlines " << byOutcome[0] << "  contradictions " << byOutcome[1] << "  stalled "
              << byOutcome[2] << '\n';
    WriteSpread("rounds", generated, [](const korv::SolveMeasures& m) { return m.rounds; });
    // Total steps of all kinds, summed over every entry of m.steps.
    WriteSpread("steps", generated, [](const korv::SolveMeasures& m) {
        int steps = 0;
        for (const int s : m.steps) steps += s;
        return steps;
    });
    for (const korv::Reasoning kind : korv::kReasoningOrder)
        WriteSpread(std::string(korv::ReasoningName(kind)) + " steps", generated,
                    [kind](const korv::SolveMeasures& m) { return m.Steps(kind); });
    for (const korv::Reasoning kind : korv::kReasoningOrder)
        WriteSpread(std::string(korv::ReasoningName(kind)) + " cells", generated,
                    [kind](const korv::SolveMeasures& m) { return m.cells[korv::KindIndex(kind)]; });
    WriteSpread("steps from the filled cells, both kinds", generated,
                [](const korv::SolveMeasures& m) { return m.StepsFromFilledCells(); });
    // The mean divides by count, which is at least 1.
    std::cout << "time per picture:\tmean " << total / count << " ms  slowest " << slowest << " ms\n";
    return 0;
}
