#pragma once
#include "formula/VariableStore.h"

#include <string_view>

namespace quandril {

// Result codes of an evaluation: 0 syntax error, 1 success without variables,
// 2 success with variables, 5/6 math error without/with variables.
struct EvalResult {
    double value = 0.0;
    int code = 0;
    bool ok() const { return code >= 1 && code <= 3; }
};

// Evaluates one formula text against the variable store. Reads the variables,
// writes nothing outside its own parse state.
class FormulaEvaluator {
public:
    explicit FormulaEvaluator(const VariableStore& variables) : variables_(variables) {}

    EvalResult Evaluate(std::string_view formula) const;

private:
    const VariableStore& variables_;
};

} // namespace quandril
