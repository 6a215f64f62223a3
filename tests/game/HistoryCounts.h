// Test helper: how many steps a history holds in effect and taken back, counted through a copy of it.
#pragma once

#include "game/MoveHistory.h"

namespace korv::test {

inline int StepsInEffect(MoveHistory history) {
    int steps = 0;
    while (history.TakeBack()) ++steps;
    return steps;
}

inline int StepsTakenBack(MoveHistory history) {
    int steps = 0;
    while (history.DoAgain()) ++steps;
    return steps;
}

}  // namespace korv::test
