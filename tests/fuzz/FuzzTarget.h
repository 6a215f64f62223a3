// What every fuzz target does with an outcome: a fault is a crash, for libFuzzer to keep.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzEntries.h"

namespace korv::fuzz {

inline int AbortOnFault(const Outcome& outcome) {
    if (outcome.fault.empty()) return 0;
    std::fprintf(stderr, "fault: %s\n", outcome.fault.c_str());
    std::abort();
}

}  // namespace korv::fuzz
