#pragma once
#include <span>

namespace quandril {

// Euclid's rule as GGT uses it: the remainder keeps the sign of the dividend,
// so the sign of the result follows the arguments (12, -18 gives -6).
long long EuclidGcd(long long a, long long b);

// When every number is whole, divides each by the common divisor found with
// EuclidGcd from left to right (a negative divisor flips every sign). Numbers
// that are not all whole, all zero, or too large to be held exactly stay as they are.
void ReduceToIntegers(std::span<double> numbers);

} // namespace quandril
