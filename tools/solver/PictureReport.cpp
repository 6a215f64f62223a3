// Report of one picture: clue lines, solution count, and the cells line solving leaves open.
#include "tools/solver/PictureReport.h"

#include <algorithm>
#include <iomanip>
#include <vector>

#include "game/Clues.h"
#include "tools/solver/GridSolver.h"
#include "tools/solver/TextPicture.h"

namespace korv {
namespace {

// Writes the lines and returns how many hold too many runs.
int WriteClueLines(std::ostream& out, std::string_view heading, const std::vector<Runs>& lines) {
    // Each line is printed as its one-based number right-aligned in four columns, a bar, then its
    // runs; for example, the first line with runs 3 and 1 prints "   1 | 3 1", and a line with no
    // runs prints only "   1 |".
    out << heading << ":\n";
    int tooLong = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out << std::setw(4) << i + 1 << " |";
        for (const int run : lines[i]) out << ' ' << run;
        // A line with more runs than kClueSlotsShown still prints all of them, but gets a trailing
        // marker and adds one to the returned tally.
        if (static_cast<int>(lines[i].size()) > kClueSlotsShown) {
            out << "   <- " << lines[i].size() << " runs, at most " << kClueSlotsShown << " fit";
            ++tooLong;
        }
        out << '\n';
    }
    return tooLong;
}

}  // namespace

bool WritePictureReport(std::ostream& out, std::string_view name, const Grid& picture, const Clues& clues) {
    out << name << ": " << picture.width << " x " << picture.height << '\n';
    // Both clue blocks are written before solving, and the tally sums overlong rows and overlong
    // columns.
    const int tooLong = WriteClueLines(out, "rows, top to bottom, runs left to right", clues.rows) +
                        WriteClueLines(out, "columns, left to right, runs top to bottom", clues.columns);

    const SolveResult result = Solve(clues);
    // Counts the cells that line solving leaves Unknown; when the clues contradict, this grid is
    // partial, so the count can be nonzero even with no solution.
    const auto undecided = std::count(result.lineSolved.cells.begin(), result.lineSolved.cells.end(), Cell::Unknown);
    const bool isPicture = result.solutions == 1 && result.firstSolution == picture;
    if (isPicture)
        out << "unique: the picture is the only solution of its clues\n";
    else if (result.solutions == 1)
        out << "NOT the picture: the clues' only solution differs from it:\n" << ToText(result.firstSolution);
    else if (result.solutions == 0)
        out << "NOT solvable: the clues contradict each other\n";
    else
        out << "NOT unique: the clues have two or more solutions\n";
    if (undecided == 0) {
        out << "line solving alone decides every cell\n";
    } else {
        out << "line solving leaves " << undecided << " cells undecided ('?'):\n" << ToText(result.lineSolved);
    }
    if (tooLong > 0) out << "NOT fit: more than " << kClueSlotsShown << " runs in " << tooLong << " line(s)\n";
    // Undecided cells are reported but never affect the verdict: true needs exactly one solution,
    // equal to the picture, and no overlong line.
    return isPicture && tooLong == 0;
}

}  // namespace korv
