// The kinds of reasoning a player uses on a picture, simplest first, each with the words a sentence names it by.
#pragma once

#include <array>
#include <string_view>

namespace korv {

// In the order the step finder tries them: a kind is only reported when no simpler one decides a cell.
enum class Reasoning {
    FinishedLine,   // every run is placed: the line's other cells are blank
    ExactFit,       // the numbers and their gaps just fill the line's open cells
    Overlap,        // a run covers some cells wherever it lies between the blanks ("simple boxes")
    SimpleSpaces,   // no run can reach some cells, placed between the blanks alone
    MarkedOverlap,  // the filled cells hold a run so that it covers more cells wherever it lies (glue, joining)
    MarkedSpaces,   // the filled cells keep every run away from some cells (a run's ends, splitting)
    FullLine,       // every arrangement of the line's numbers agrees on the cell
    Contradiction,  // assuming the cell the other way, line logic reaches a line that cannot fit its clue
};

inline constexpr int kReasoningKinds = 8;

inline constexpr std::array<Reasoning, kReasoningKinds> kReasoningOrder = {
    Reasoning::FinishedLine,  Reasoning::ExactFit,     Reasoning::Overlap,  Reasoning::SimpleSpaces,
    Reasoning::MarkedOverlap, Reasoning::MarkedSpaces, Reasoning::FullLine, Reasoning::Contradiction,
};

constexpr int KindIndex(Reasoning kind) { return static_cast<int>(kind); }

// A short name that reads inside a sentence: "by overlap", "a finished line".
std::string_view ReasoningName(Reasoning kind);

}  // namespace korv
