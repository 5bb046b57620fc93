#include "numerics/IntegerReduction.h"

#include <cmath>
#include <vector>

namespace quandril {

namespace {
// Beyond 2^53 a double no longer holds every whole number, and the divisions
// below would stop being exact.
constexpr double LargestExactWhole = 9007199254740992.0;

bool isExactWhole(double v) {
    return std::isfinite(v) && std::fabs(v) <= LargestExactWhole && v == std::trunc(v);
}
} // namespace

long long EuclidGcd(long long a, long long b) {
    while (b != 0) {
        // x % -1 is 0; spelt out because the smallest 64-bit value would overflow.
        const long long r = b == -1 ? 0 : a % b;
        a = b;
        b = r;
    }
    return a;
}

void ReduceToIntegers(std::span<double> numbers) {
    std::vector<long long> whole;
    for (double v : numbers) {
        if (!isExactWhole(v)) return;
        whole.push_back(static_cast<long long>(v));
    }
    if (whole.empty()) return;
    long long g = whole[0];
    for (std::size_t i = 1; i < whole.size(); ++i)
        g = EuclidGcd(g, whole[i]);
    if (g == 0) return;
    for (std::size_t i = 0; i < whole.size(); ++i)
        numbers[i] = static_cast<double>(whole[i] / g);
}

} // namespace quandril
