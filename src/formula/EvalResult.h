#pragma once

namespace quandril {

// Result codes of an evaluation: 0 syntax error, 1 success without variables,
// 2 success with variables, 5/6 math error without/with variables.
struct EvalResult {
    double value = 0.0;
    int code = 0;
    bool ok() const { return code >= 1 && code <= 3; }
};

} // namespace quandril
