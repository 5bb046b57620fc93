#pragma once
// Helpers of the block runs: lanes go in chunks, and tests over a row of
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

// Whether lo <= v[i] <= hi (with Magnitude: lo <= |v[i]| <= hi) in all lanes
// (a multiple of kChunk); NaN lies in no range.
template <bool Magnitude> bool EveryLaneWithin(const double* v, int lanes, double lo, double hi) {
#if defined(__SSE2__)
    // Two lanes per step; the compiler does not vectorise this reduction itself.
    const __m128d low = _mm_set1_pd(lo);
    const __m128d high = _mm_set1_pd(hi);
    const __m128d sign = _mm_set1_pd(-0.0);
    __m128d within = _mm_castsi128_pd(_mm_set1_epi32(-1));
    for (int i = 0; i < lanes; i += 2) {
        __m128d x = _mm_loadu_pd(v + i);
        if constexpr (Magnitude) x = _mm_andnot_pd(sign, x);
        within = _mm_and_pd(within, _mm_and_pd(_mm_cmpge_pd(x, low), _mm_cmple_pd(x, high)));
    }
    return _mm_movemask_pd(within) == 3;
#else
    for (int i = 0; i < lanes; ++i) {
        const double x = Magnitude ? std::fabs(v[i]) : v[i];
        if (!(x >= lo && x <= hi)) return false;
    }
    return true;
#endif
}

// The smallest and largest value and the smallest magnitude of a row, for a
// row that is tested many times; meaningless when the row holds a NaN.
struct Bounds {
    double min, max, minMagnitude;
    bool nan;

    bool Within(double lo, double hi) const { return !nan && min >= lo && max <= hi; }
    bool MagnitudeWithin(double lo, double hi) const {
        return !nan && minMagnitude >= lo && std::max(-min, max) <= hi;
    }
};

inline Bounds BoundsOf(const double* row, int lanes) {
#if defined(__SSE2__)
    // Four lanes per step in two pairs of accumulators, which halves the
    // waits on the minimum and maximum instructions.
    const __m128d sign = _mm_set1_pd(-0.0);
    __m128d min[2], max[2], minMagnitude[2], nan[2];
    for (int k = 0; k < 2; ++k) {
        min[k] = max[k] = _mm_loadu_pd(row + 2 * k);
        minMagnitude[k] = _mm_andnot_pd(sign, min[k]);
        nan[k] = _mm_cmpunord_pd(min[k], min[k]);
    }
    for (int i = kChunk; i < lanes; i += kChunk) {
        for (int k = 0; k < 2; ++k) {
            const __m128d v = _mm_loadu_pd(row + i + 2 * k);
            min[k] = _mm_min_pd(min[k], v);
            max[k] = _mm_max_pd(max[k], v);
            minMagnitude[k] = _mm_min_pd(minMagnitude[k], _mm_andnot_pd(sign, v));
            nan[k] = _mm_or_pd(nan[k], _mm_cmpunord_pd(v, v));
        }
    }
    double lanesOf[3][2];
    _mm_storeu_pd(lanesOf[0], _mm_min_pd(min[0], min[1]));
    _mm_storeu_pd(lanesOf[1], _mm_max_pd(max[0], max[1]));
    _mm_storeu_pd(lanesOf[2], _mm_min_pd(minMagnitude[0], minMagnitude[1]));
    return {std::min(lanesOf[0][0], lanesOf[0][1]), std::max(lanesOf[1][0], lanesOf[1][1]),
            std::min(lanesOf[2][0], lanesOf[2][1]),
            _mm_movemask_pd(_mm_or_pd(nan[0], nan[1])) != 0};
#else
    Bounds bounds{row[0], row[0], std::fabs(row[0]), false};
    for (int i = 0; i < lanes; ++i) {
        bounds.min = std::min(bounds.min, row[i]);
        bounds.max = std::max(bounds.max, row[i]);
        bounds.minMagnitude = std::min(bounds.minMagnitude, std::fabs(row[i]));
        bounds.nan = bounds.nan || std::isnan(row[i]);
    }
    return bounds;
#endif
}

} // namespace quandril::formula
