#pragma once
// The function table: the names the tokenizer tries, in this order, as
// prefixes of the rest of the formula (SQRT before SQR, so the longer wins),
// and what each computes.

#include "formula/FormulaMath.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace quandril::formula {

inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct FunctionDef {
    std::string_view name;
    double (*apply)(double x, bool& mathError);
    // Arguments from safeLo to safeHi (before snapping) never make a math
    // error: a block whose values all lie there skips the per-value checks.
    double safeLo;
    double safeHi;
};

inline constexpr std::array<FunctionDef, 18> kFunctions{{
    {"DEG", &FnDeg, -kNoLimit, kNoLimit},
    {"RAD", &FnRad, -kNoLimit, kNoLimit},
    {"TAN", &FnTan, -89, 89},
    {"ASIN", &FnAsin, -1, 1},
    {"ACOS", &FnAcos, -1, 1},
    {"LOG", &FnLog, kTiny, kNoLimit},
    {"FAK", &FnFak, 0, kLargestFactorial},
    {"ABS", &FnAbs, -kNoLimit, kNoLimit},
    {"ATAN", &FnAtan, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()},
    {"SWI", &FnSwi, -kNoLimit, kNoLimit},
    {"COS", &FnCos, -kNoLimit, kNoLimit},
    {"EXP", &FnExp, -kLogLimit, kLogLimit},
    {"LN", &FnLn, kTiny, kNoLimit},
    {"ROUND", &FnRound, -kWholeLimit, kWholeLimit},
    {"SIN", &FnSin, -kNoLimit, kNoLimit},
    {"SQRT", &FnSqrt, -kTiny / 2, kNoLimit},
    {"SQR", &FnSqr, -kSqrLimit, kSqrLimit},
    {"TRUNC", &FnTrunc, -kWholeLimit, kWholeLimit},
}};

// Arguments near zero are snapped first, so sin(1e-13) and sqrt(-1e-13) are 0.
inline double ApplyFunction(std::uint8_t function, double x, bool& mathError) {
    return kFunctions[function].apply(SnapTiny(x), mathError);
}

} // namespace quandril::formula
