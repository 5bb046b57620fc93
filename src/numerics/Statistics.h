#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quandril {

// What F9 shows for a selected text: either the nine statistics lines to
// insert below the caret line, or the message for a selection without numbers.
struct StatisticsReport {
    std::vector<std::string> lines;
    std::string message;
};

// Count, minimum, maximum, range, sum, mean and (population) standard
// deviation of the numbers in the selected text. A line counts when all its
// comma-separated pieces are plain numbers; numbers are written with two
// decimals whatever the decimal places are.
StatisticsReport MarkedNumberStatistics(std::string_view selection);

} // namespace quandril
