#pragma once
// Helpers of the block runs: lanes go in chunks, a test over a row of values
// tells whether a block may skip the per-value checks, and the results are
// written two at a time.

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "formula/EvalResult.h"
#include "formula/FormulaMath.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace quandril::formula {

// Loops over a chunk have a fixed length, which the compiler turns into
// vector code; blocks are padded to whole chunks.
inline constexpr int kChunk = 4;

// Whether lo <= v[i] <= hi (with Magnitude: lo <= |v[i]| <= hi) in all lanes
// (a multiple of kChunk); NaN lies in no range.
template <bool Magnitude> bool EveryLaneWithin(const double* v, int lanes, double lo, double hi) {
#if defined(__SSE2__)
    // A chunk per step, two lanes at a time; the compiler does not vectorise
    // this reduction itself.
    static_assert(kChunk == 4);
    const __m128d low = _mm_set1_pd(lo);
    const __m128d high = _mm_set1_pd(hi);
    const __m128d sign = _mm_set1_pd(-0.0);
    const auto test = [&](const double* pair) {
        __m128d x = _mm_loadu_pd(pair);
        if constexpr (Magnitude) x = _mm_andnot_pd(sign, x);
        return _mm_and_pd(_mm_cmpge_pd(x, low), _mm_cmple_pd(x, high));
    };
    __m128d within = _mm_castsi128_pd(_mm_set1_epi32(-1));
    for (int i = 0; i < lanes; i += kChunk)
        within = _mm_and_pd(within, _mm_and_pd(test(v + i), test(v + i + 2)));
    return _mm_movemask_pd(within) == 3;
#else
    for (int i = 0; i < lanes; ++i) {
        const double x = Magnitude ? std::fabs(v[i]) : v[i];
        if (!(x >= lo && x <= hi)) return false;
    }
    return true;
#endif
}

// The results of n values as if none raised an error: a value that is not
// finite fails, the others are snapped.
inline void WriteResults(const double* values, int n, EvalResult* out) {
    int i = 0;
#if defined(__SSE2__)
    // Two results per step, each written whole: the value, then code and
    // overflow (false) as one word.
    static_assert(sizeof(EvalResult) == 16 && offsetof(EvalResult, value) == 0 &&
                  offsetof(EvalResult, code) == 8 && offsetof(EvalResult, overflow) == 12);
    const __m128d sign = _mm_set1_pd(-0.0);
    const __m128d maxFinite = _mm_set1_pd(std::numeric_limits<double>::max());
    const __m128d tiny = _mm_set1_pd(kTiny);
    const __m128d succeeded = _mm_castsi128_pd(_mm_set1_epi64x(2));
    const __m128d failed = _mm_castsi128_pd(_mm_set1_epi64x(6));
    for (; i + 2 <= n; i += 2) {
        const __m128d v = _mm_loadu_pd(values + i);
        const __m128d magnitude = _mm_andnot_pd(sign, v);
        const __m128d finite = _mm_cmple_pd(magnitude, maxFinite);
        const __m128d value = _mm_and_pd(finite, _mm_andnot_pd(_mm_cmplt_pd(magnitude, tiny), v));
        const __m128d code =
            _mm_or_pd(_mm_and_pd(finite, succeeded), _mm_andnot_pd(finite, failed));
        _mm_storeu_pd(reinterpret_cast<double*>(out + i), _mm_unpacklo_pd(value, code));
        _mm_storeu_pd(reinterpret_cast<double*>(out + i + 1), _mm_unpackhi_pd(value, code));
    }
#endif
    for (; i < n; ++i) {
        const bool finite = std::isfinite(values[i]);
        out[i] = {finite ? SnapTiny(values[i]) : 0.0, finite ? 2 : 6};
    }
}

} // namespace quandril::formula
