#pragma once
// Helpers of the block runs: lanes go in chunks, and the bounds of a row of
// values tell whether a block may skip the per-value checks.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

namespace quandril::formula {

// Loops over a chunk have a fixed length, which the compiler turns into
// vector code; blocks are padded to whole chunks.
inline constexpr int kChunk = 4;

// The smallest and largest value and magnitude of a row; meaningless when
// the row holds a NaN.
struct Bounds {
    double min, max, minMagnitude, maxMagnitude;
    bool nan;

    bool Within(double lo, double hi) const { return !nan && min >= lo && max <= hi; }
    bool MagnitudeWithin(double lo, double hi) const {
        return !nan && minMagnitude >= lo && maxMagnitude <= hi;
    }
};

inline Bounds BoundsOf(double value) {
    const double magnitude = std::fabs(value);
    return {value, value, magnitude, magnitude, std::isnan(value)};
}

// The bounds of lanes values (a multiple of kChunk).
inline Bounds BoundsOf(const double* row, int lanes) {
#if defined(__SSE2__)
    // Two lanes per step; the compiler does not vectorise these reductions.
    const __m128d sign = _mm_set1_pd(-0.0);
    __m128d min = _mm_loadu_pd(row), max = min;
    __m128d magnitude = _mm_andnot_pd(sign, min);
    __m128d minMagnitude = magnitude, maxMagnitude = magnitude;
    __m128d nan = _mm_cmpunord_pd(min, min);
    for (int i = 2; i < lanes; i += 2) {
        const __m128d v = _mm_loadu_pd(row + i);
        const __m128d m = _mm_andnot_pd(sign, v);
        min = _mm_min_pd(min, v);
        max = _mm_max_pd(max, v);
        minMagnitude = _mm_min_pd(minMagnitude, m);
        maxMagnitude = _mm_max_pd(maxMagnitude, m);
        nan = _mm_or_pd(nan, _mm_cmpunord_pd(v, v));
    }
    const auto low = [](__m128d v) { return _mm_cvtsd_f64(v); };
    const auto high = [](__m128d v) { return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v)); };
    return {std::min(low(min), high(min)), std::max(low(max), high(max)),
            std::min(low(minMagnitude), high(minMagnitude)),
            std::max(low(maxMagnitude), high(maxMagnitude)), _mm_movemask_pd(nan) != 0};
#else
    Bounds bounds = BoundsOf(row[0]);
    for (int i = 1; i < lanes; ++i) {
        const Bounds lane = BoundsOf(row[i]);
        bounds = {std::min(bounds.min, lane.min), std::max(bounds.max, lane.max),
                  std::min(bounds.minMagnitude, lane.minMagnitude),
                  std::max(bounds.maxMagnitude, lane.maxMagnitude), bounds.nan || lane.nan};
    }
    return bounds;
#endif
}

} // namespace quandril::formula
