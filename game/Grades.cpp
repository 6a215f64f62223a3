// The grade rules over the measures of a solve.
#include "game/Grades.h"

namespace korv {

std::string_view GradeName(Grade grade) {
    switch (grade) {
        case Grade::Easy: return "easy";
        case Grade::Medium: return "medium";
        case Grade::Hard: return "hard";
        case Grade::Expert: return "expert";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

// A solve that stalls or is stopped by bounds has no grade. With contradictions it is expert
// unless more than one comes in a row.
std::optional<Grade> GradeOf(const SolveMeasures& m) {
    switch (m.outcome) {
        case SolveOutcome::Stalled:
        case SolveOutcome::Stopped: return std::nullopt;
        case SolveOutcome::SolvedWithContradictions:
            if (m.contradictionsInARow > kExpertContradictionsInARow) return std::nullopt;
            return Grade::Expert;
        case SolveOutcome::SolvedByLines: break;
    }
    // For a line-solved picture, any full-line step, more than 20 steps from filled cells, or more
    // than 35 rounds makes it hard. Easy needs no step from filled cells and at most 25 rounds. So
    // 30 rounds with none from filled cells is medium.
    const int fromFilledCells = m.StepsFromFilledCells();
    if (m.Steps(Reasoning::FullLine) > 0 || fromFilledCells > kMediumMostStepsFromFilledCells ||
        m.rounds > kMediumMostRounds)
        return Grade::Hard;
    if (fromFilledCells == 0 && m.rounds <= kEasyMostRounds) return Grade::Easy;
    return Grade::Medium;
}

std::optional<Grade> GradeOf(const PictureClues& clues) { return GradeOf(MeasureSolve(clues)); }

bool HasGrade(const PictureClues& clues, Grade grade) {
    // Beyond these a line-solvable picture is no longer easy, or no longer medium but hard.
    constexpr SolveBounds kEasyBounds{Reasoning::SimpleSpaces, kEasyMostRounds};
    constexpr SolveBounds kMediumBounds{Reasoning::MarkedSpaces, kMediumMostRounds, kMediumMostStepsFromFilledCells};
    switch (grade) {
        case Grade::Easy: return GradeOf(MeasureSolve(clues, kEasyBounds)) == Grade::Easy;
        case Grade::Medium: return GradeOf(MeasureSolve(clues, kMediumBounds)) == Grade::Medium;
        case Grade::Hard: {
            const SolveMeasures m = MeasureSolve(clues, kMediumBounds);
            // Being stopped by the medium bounds means the solve went past what medium allows. For
            // the line-solvable clues this is given, that means hard.
            return m.outcome == SolveOutcome::Stopped || GradeOf(m) == Grade::Hard;
        }
        // Expert runs the unbounded solve, since it needs contradictions that the line-only bounds
        // would never reach.
        case Grade::Expert: return GradeOf(clues) == Grade::Expert;
    }
    return false;
}

}  // namespace korv
