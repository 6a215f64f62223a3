// The players' names of the kinds of reasoning.
#include "game/Reasoning.h"

namespace korv {

std::string_view ReasoningName(Reasoning kind) {
    // Every enumerator has its own case returning a fixed literal, so the view stays valid for the
    // whole run.
    switch (kind) {
        case Reasoning::FinishedLine: return "finished line";
        case Reasoning::ExactFit: return "exact fit";
        case Reasoning::Overlap: return "overlap";
        case Reasoning::SimpleSpaces: return "simple spaces";
        case Reasoning::MarkedOverlap: return "overlap from the filled cells";
        case Reasoning::MarkedSpaces: return "spaces from the filled cells";
        case Reasoning::FullLine: return "full line logic";
        case Reasoning::Contradiction: return "contradiction";
    }
    // Reached only by a value outside the eight enumerators, which gets an empty name.
    return "";
}

}  // namespace korv
