#pragma once

namespace quandril {

// Result codes of an evaluation: 0 syntax error, 1 success without variables,
// 2 success with variables, 5/6 math error without/with variables.
// overflow: a sum, difference or product left the range of doubles on the way;
// the evaluation failed, and for a line that is a floating-point fault rather
// than a math error.
struct EvalResult {
    double value = 0.0;
    int code = 0;
    bool overflow = false;
    bool ok() const { return code >= 1 && code <= 3; }
};

} // namespace quandril
