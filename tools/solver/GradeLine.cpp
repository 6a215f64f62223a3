// The grade line from one measured solve, so that the grade and the figures beside it always agree.
#include "tools/solver/GradeLine.h"

#include <span>

#include "game/Reasoning.h"
#include "game/SolveMeasures.h"

namespace korv {
namespace {

int ClueNumbers(const PictureClues& clues) {
    int numbers = 0;
    for (const LineRuns& row : std::span(clues.rows).first(static_cast<std::size_t>(clues.height)))
        numbers += row.count;
    for (const LineRuns& column : std::span(clues.columns).first(static_cast<std::size_t>(clues.width)))
        numbers += column.count;
    return numbers;
}

// GradeOf refuses a solve that leaves cells undecided or needs contradictions one after another.
void WhyNoGrade(std::ostream& out, const SolveMeasures& m) {
    if (m.outcome == SolveOutcome::SolvedWithContradictions)
        out << " (" << m.contradictionsInARow << " contradictions in a row)";
    else
        out << " (stalled, " << m.undecided << " cells undecided)";
}

void WriteSteps(std::ostream& out, const SolveMeasures& m) {
    out << "  steps:";
    const char* separator = " ";
    for (const Reasoning kind : kReasoningOrder) {
        if (m.Steps(kind) == 0) continue;
        out << separator << ReasoningName(kind) << ' ' << m.Steps(kind);
        separator = ", ";
    }
    if (*separator == ' ') out << " none";
}

}  // namespace

std::optional<Grade> WriteGradeLine(std::ostream& out, const PictureClues& clues) {
    const SolveMeasures measures = MeasureSolve(clues);
    const std::optional<Grade> grade = GradeOf(measures);
    out << "grade: " << (grade ? GradeName(*grade) : "none");
    if (!grade) WhyNoGrade(out, measures);
    out << "  rounds " << measures.rounds << "  clue numbers " << ClueNumbers(clues);
    WriteSteps(out, measures);
    out << '\n';
    return grade;
}

}  // namespace korv
