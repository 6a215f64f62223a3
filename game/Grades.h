// The four grades of a picture by how a player's solve of it goes, and the measures that set them apart.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/SolveMeasures.h"

namespace korv {

enum class Grade { Easy, Medium, Hard, Expert };

inline constexpr std::array<Grade, 4> kGrades = {Grade::Easy, Grade::Medium, Grade::Hard, Grade::Expert};

// An easy picture needs no step beyond overlap and simple spaces, and no more passes than this.
inline constexpr int kEasyMostRounds = 25;
// A line-solvable picture is hard with more passes than this, or more steps from the filled cells.
inline constexpr int kMediumMostRounds = 35;
inline constexpr int kMediumMostStepsFromFilledCells = 20;
// An expert picture needs contradictions, but never this many one after another.
inline constexpr int kExpertContradictionsInARow = 1;

// "easy", "medium", "hard", "expert".
std::string_view GradeName(Grade grade);

// Nothing for a solve that stalls or needs more than one contradiction in a row.
std::optional<Grade> GradeOf(const SolveMeasures& measures);

// Measures the solve of the clues: a few milliseconds at most.
std::optional<Grade> GradeOf(const PictureClues& clues);

// Whether clues with exactly one solution, which line solving decides unless the grade is expert, have the
// grade: the solve stops as soon as the grade tells, far sooner than GradeOf for most pictures.
bool HasGrade(const PictureClues& clues, Grade grade);

}  // namespace korv
