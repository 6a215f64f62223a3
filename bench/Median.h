// The middle of repeated measurements, which a few runs slowed by other work on the machine do not move.
#pragma once

#include <algorithm>
#include <vector>

namespace korv::bench {

// The mean of the two middle values for an even count; 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace korv::bench
