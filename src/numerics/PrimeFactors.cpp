#include "numerics/PrimeFactors.h"

namespace quandril {

namespace {

// Odd divisors between two polls: keeps the poll cost small and Esc prompt.
constexpr std::uint64_t PollStride = 8192;

bool pollDue(std::uint64_t d) {
    return (d - 1) % PollStride == 0;
}

std::uint64_t magnitude(std::int64_t x) {
    return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

} // namespace

std::optional<bool> IsPrime(std::uint64_t x, const AbortPoll& aborted) {
    if (x == 0) return false;
    if (x < 4) return true;
    if (x % 2 == 0) return false;
    for (std::uint64_t i = 3; i * i <= x; i += 2) {
        if (pollDue(i) && aborted()) return std::nullopt;
        if (x % i == 0) return false;
    }
    return true;
}

std::optional<std::vector<std::int64_t>> PrimeFactors(std::int64_t x, const AbortPoll& aborted) {
    std::uint64_t m = magnitude(x);
    std::vector<std::int64_t> factors;
    while (m > 1 && m % 2 == 0) {
        factors.push_back(2);
        m /= 2;
    }
    if (aborted()) return std::nullopt;
    // Dividing up to the square root of the remaining cofactor finds the same
    // factors as dividing up to |x| / 2, and what remains above 1 is prime.
    for (std::uint64_t d = 3; d * d <= m; d += 2) {
        if (pollDue(d) && aborted()) return std::nullopt;
        while (m % d == 0) {
            factors.push_back(static_cast<std::int64_t>(d));
            m /= d;
        }
    }
    // A cofactor equal to |x| itself is only found when it is 2 or 3.
    if (m > 1 && (!factors.empty() || m <= 3)) factors.push_back(static_cast<std::int64_t>(m));
    if (factors.empty()) factors.push_back(x);
    return factors;
}

} // namespace quandril
