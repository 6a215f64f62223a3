// The hint's sentences, the same on screen and spoken: the line to look at, a step's cells and their reason, a wrong mark.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "game/GameState.h"
#include "game/ReasoningStep.h"

namespace korv {

// Room for the longest sentence: a line's twenty cells named one by one, and two of them.
using HintSentenceBuffer = std::array<char, 256>;

// Rows, columns and cells counted from 1, as a player counts them; runs by their number. Each writes into
// `out` and returns its words, valid while `out` is unchanged. Allocate nothing.

// "Look at row 4."
std::string_view LookAtSentence(LineId line, HintSentenceBuffer& out);

// Why the step's cells follow, by its kind: "Row 4: the 7 covers cells 3 to 5 wherever it lies." `cells` are the
// marks of the step's line it was found on (Full, Dot, Empty), from which an exact fit's stretch is read.
std::string_view ReasonSentence(const ReasoningStep& step, std::span<const CellState> cells, HintSentenceBuffer& out);

// What marking the step did: "Row 4: cells 3 to 5 filled." or "Row 4: cells 3 to 5 filled, cell 9 dotted."
std::string_view MarkedSentence(const ReasoningStep& step, HintSentenceBuffer& out);

// "Row 4, column 7 is wrong." and, once taken back, "Row 4, column 7 emptied."
std::string_view WrongMarkSentence(Cell cell, HintSentenceBuffer& out);
std::string_view WrongMarkTakenBackSentence(Cell cell, HintSentenceBuffer& out);

}  // namespace korv
