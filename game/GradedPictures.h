// The pictures behind the graded titles ("Easy 12", "Expert 3"): for each grade and number the first of a
// sequence of candidates that has the grade, the same on every machine.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "game/BuiltInPictures.h"
#include "game/Grades.h"

namespace korv {

// Cells an expert candidate flips in a generated picture, which alone line solving always decides.
inline constexpr int kExpertFlips = 8;

// Candidate `attempt` (from 0) for a grade's number: the generator's shapes from a seed of the three, and for
// an expert number the same with kExpertFlips cells flipped. Of any grade or none.
BuiltInPicture GradedCandidate(Grade grade, int number, int attempt);

// At most six runs a line, exactly one solution by the grid solver, and the grade.
bool IsGradedPicture(const BuiltInPicture& picture, Grade grade);

// The first candidate that has the grade. An expert one takes about 300 candidates, some 50 ms: the table
// of ExpertAttempts() keeps them for the first numbers, made by `puzzle-grades --expert-table`.
int FirstGradedAttempt(Grade grade, int number);

// The first graded attempt of expert numbers 1 .. size(), by number.
std::span<const std::uint16_t> ExpertAttempts();

// The picture of a grade's number, or nothing beyond the range; an expert number beyond the table takes the
// search. Allocates nothing.
std::optional<BuiltInPicture> GradedPicture(Grade grade, int number);

}  // namespace korv
