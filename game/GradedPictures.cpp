// The candidate sequences of the graded pictures, and the search that takes the first of the grade.
#include "game/GradedPictures.h"

#include <cstddef>

#include "game/Clues.h"
#include "game/GridSolver.h"
#include "game/PictureGenerator.h"
#include "game/PictureRandom.h"

namespace korv {
namespace {

// SplitMix64's finaliser: a bijection, so distinct keys give distinct seeds, spread far from the small
// seeds of the "Random N" pictures.
std::uint64_t Mixed(std::uint64_t key) {
    key = (key ^ (key >> 30u)) * 0xbf58476d1ce4e5b9ULL;
    key = (key ^ (key >> 27u)) * 0x94d049bb133111ebULL;
    return key ^ (key >> 31u);
}

// Numbers below 2^20 and attempts below 2^32 keep the key of each triple distinct.
std::uint64_t CandidateSeed(Grade grade, int number, int attempt) {
    return Mixed((static_cast<std::uint64_t>(grade) + 1) << 56u | static_cast<std::uint64_t>(number) << 32u |
                 static_cast<std::uint32_t>(attempt));
}

}  // namespace

BuiltInPicture GradedCandidate(Grade grade, int number, int attempt) {
    const std::uint64_t seed = CandidateSeed(grade, number, attempt);
    BuiltInPicture picture = GeneratePictureFromSeed(seed);
    if (grade == Grade::Expert) {
        PictureRandom random(Mixed(seed));
        for (int flip = 0; flip < kExpertFlips; ++flip) {
            std::int32_t& cell = picture[static_cast<std::size_t>(random.Below(kCellCount))];
            cell = 1 - cell;
        }
    }
    return picture;
}

bool IsGradedPicture(const BuiltInPicture& picture, Grade grade) {
    const PictureClues clues = GameCluesOf(picture);
    for (int line = 0; line < kBoardSide; ++line)
        if (clues.rows[static_cast<std::size_t>(line)].count > kClueSlotsShown ||
            clues.columns[static_cast<std::size_t>(line)].count > kClueSlotsShown)
            return false;
    const auto uniqueAsGradeNeeds = [&] {
        const SolveResult solved = Solve(clues);
        return solved.solutions == 1 && (solved.lineSolved.Undecided() > 0) == (grade == Grade::Expert);
    };
    // HasGrade tells only of clues that pass the grid solver's check, so both are needed; the cheaper first
    // where it fails the more: most expert candidates are not unique, or line solving decides them; most of
    // the others are unique but of another grade.
    if (grade == Grade::Expert) return uniqueAsGradeNeeds() && HasGrade(clues, grade);
    return HasGrade(clues, grade) && uniqueAsGradeNeeds();
}

int FirstGradedAttempt(Grade grade, int number) {
    for (int attempt = 0;; ++attempt)
        if (IsGradedPicture(GradedCandidate(grade, number, attempt), grade)) return attempt;
}

std::optional<BuiltInPicture> GradedPicture(Grade grade, int number) {
    if (number < kFirstPictureNumber || number > kLastPictureNumber) return std::nullopt;
    const auto inTable = static_cast<std::size_t>(number - kFirstPictureNumber);
    if (grade != Grade::Expert || inTable >= ExpertAttempts().size())
        return GradedCandidate(grade, number, FirstGradedAttempt(grade, number));
    // The table's attempt is checked again, so that a stale table names no picture instead of a wrong one.
    const BuiltInPicture picture = GradedCandidate(grade, number, ExpertAttempts()[inTable]);
    if (!IsGradedPicture(picture, grade)) return std::nullopt;
    return picture;
}

}  // namespace korv
