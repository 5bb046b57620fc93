// Any selected text through the statistics of marked numbers: either nine
// lines or a message, never both, never a fault.
#include "numerics/Statistics.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view selection(reinterpret_cast<const char*>(data), size);
    const quandril::StatisticsReport report = quandril::MarkedNumberStatistics(selection);
    if (report.message.empty() == report.lines.empty()) std::abort();
    if (!report.lines.empty() && report.lines.size() != 9) std::abort();
    return 0;
}
