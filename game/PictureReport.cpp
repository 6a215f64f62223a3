// Report of one picture: clue lines, solution count, and the cells line solving leaves open.
#include "game/PictureReport.h"

#include <iomanip>
#include <span>

#include "game/GridSolver.h"
#include "game/TextPicture.h"

namespace korv {
namespace {

// Writes the lines and returns how many hold too many runs.
int WriteClueLines(std::ostream& out, std::string_view heading, std::span<const LineRuns> lines) {
    out << heading << ":\n";
    int tooLong = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineRuns& runs = lines[i];
        // Each line starts with its number from 1, right-aligned in four places, then its runs: a
        // second row with runs 3 and 1 writes "   2 | 3 1".
        out << std::setw(4) << i + 1 << " |";
        for (int j = 0; j < runs.count; ++j) out << ' ' << runs.lengths[static_cast<std::size_t>(j)];
        // Every run is still written. A line with more than kClueSlotsShown runs is only flagged
        // and counted, and rows and columns add their counts for the fitness check.
        if (runs.count > kClueSlotsShown) {
            out << "   <- " << runs.count << " runs, at most " << kClueSlotsShown << " fit";
            ++tooLong;
        }
        out << '\n';
    }
    return tooLong;
}

}  // namespace

bool WritePictureReport(std::ostream& out, std::string_view name, const Grid& picture, const PictureClues& clues) {
    out << name << ": " << picture.width << " x " << picture.height << '\n';
    // Only the first height rows and width columns of the clue arrays belong to this picture.
    const auto rows = std::span(clues.rows).first(static_cast<std::size_t>(clues.height));
    const auto columns = std::span(clues.columns).first(static_cast<std::size_t>(clues.width));
    const int tooLong = WriteClueLines(out, "rows, top to bottom, runs left to right", rows) +
                        WriteClueLines(out, "columns, left to right, runs top to bottom", columns);

    const SolveResult result = Solve(clues);
    const int undecided = result.lineSolved.Undecided();
    // The picture passes only with exactly one solution that equals it. The branches below tell
    // apart a different single solution, no solution, and several.
    const bool isPicture = result.solutions == 1 && result.firstSolution == picture;
    if (isPicture)
        out << "unique: the picture is the only solution of its clues\n";
    else if (result.solutions == 1)
        out << "NOT the picture: the clues' only solution differs from it:\n" << ToText(result.firstSolution);
    else if (result.solutions == 0)
        out << "NOT solvable: the clues contradict each other\n";
    else
        out << "NOT unique: the clues have two or more solutions\n";
    // The undecided count comes from the grid that line solving alone reaches, and it is reported
    // whatever the uniqueness verdict was.
    if (undecided == 0) {
        out << "line solving alone decides every cell\n";
    } else {
        out << "line solving leaves " << undecided << " cells undecided ('?'):\n" << ToText(result.lineSolved);
    }
    if (tooLong > 0) out << "NOT fit: more than " << kClueSlotsShown << " runs in " << tooLong << " line(s)\n";
    // Cells left undecided by line solving do not change the result: only uniqueness and the run
    // count decide fitness.
    return isPicture && tooLong == 0;
}

}  // namespace korv
