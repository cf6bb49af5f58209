#pragma once

// Statistics the benchmarks add to Google Benchmark's mean, median and
// spread: on a shared machine the fastest repetition is the one least
// disturbed by others.

#include <algorithm>
#include <vector>

namespace bench {

/// The fastest of the repetitions; use as ComputeStatistics("min", bench::Smallest).
inline double Smallest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace bench
