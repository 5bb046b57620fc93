#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace quandril {

// Asked now and then during a long search; returning true ends it.
using AbortPoll = std::function<bool()>;

// Prime test of x >= 0 by trial division: 1, 2 and 3 count as prime, 0 and
// even numbers from 4 do not. nullopt when the poll ended the search.
std::optional<bool> IsPrime(std::uint64_t x, const AbortPoll& aborted);

// The prime factors of |x| in ascending order. A number without a smaller
// factor (a prime from 5 on, 0, 1, -1) stands for itself with its sign;
// 2 and 3 are found as factors and lose it. The poll is asked once before the
// odd divisors and then every few thousand; nullopt when it ended the search.
std::optional<std::vector<std::int64_t>> PrimeFactors(std::int64_t x, const AbortPoll& aborted);

} // namespace quandril
