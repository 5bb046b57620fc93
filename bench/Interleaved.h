#pragma once
// Comparisons measured in one process, in rounds that take every contender
// in turn, so a busy machine slows all of them alike and ratios stay stable.

#include <functional>
#include <string>
#include <vector>

namespace quandril::bench {

struct Contender {
    std::string name;
    long long itemsPerPass;       // evaluations, lines or commands of one pass
    std::function<double()> pass; // one pass; returns a value to keep the work alive
};

// The median processor time of one item of each contender, in nanoseconds.
std::vector<double> MeasureInterleaved(const std::vector<Contender>& contenders, int rounds = 7);

} // namespace quandril::bench
