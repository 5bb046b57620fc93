#pragma once
// The function table: the names the tokenizer tries, in this order, as
// prefixes of the rest of the formula (SQRT before SQR, so the longer wins),
// and what each computes.

#include "formula/FormulaMath.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace quandril::formula {

struct FunctionDef {
    std::string_view name;
    double (*apply)(double x, bool& mathError);
};

inline constexpr std::array<FunctionDef, 18> kFunctions{{
    {"DEG", &FnDeg},
    {"RAD", &FnRad},
    {"TAN", &FnTan},
    {"ASIN", &FnAsin},
    {"ACOS", &FnAcos},
    {"LOG", &FnLog},
    {"FAK", &FnFak},
    {"ABS", &FnAbs},
    {"ATAN", &FnAtan},
    {"SWI", &FnSwi},
    {"COS", &FnCos},
    {"EXP", &FnExp},
    {"LN", &FnLn},
    {"ROUND", &FnRound},
    {"SIN", &FnSin},
    {"SQRT", &FnSqrt},
    {"SQR", &FnSqr},
    {"TRUNC", &FnTrunc},
}};

// Arguments near zero are snapped first, so sin(1e-13) and sqrt(-1e-13) are 0.
inline double ApplyFunction(std::uint8_t function, double x, bool& mathError) {
    return kFunctions[function].apply(SnapTiny(x), mathError);
}

} // namespace quandril::formula
