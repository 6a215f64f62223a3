// Each run's figure on one line after its label, as the launch benchmarks print them before their medians.
#pragma once

#include <cstdio>
#include <string_view>
#include <vector>

namespace korv::bench {

// The label padded to `labelWidth`, so that a program's lines of runs stand in columns.
inline void PrintRuns(std::string_view what, const std::vector<double>& values, int labelWidth) {
    std::printf("  %-*.*s", labelWidth, static_cast<int>(what.size()), what.data());
    for (double value : values) std::printf(" %.1f", value);
    std::printf("\n");
}

}  // namespace korv::bench
