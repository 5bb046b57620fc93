#pragma once
#include "formula/EvalResult.h"
#include "formula/FormulaCache.h"
#include "formula/VariableStore.h"

#include <string_view>

namespace quandril {

// Evaluates one formula text against the variable store. Reads the variables,
// writes nothing outside its own parse state. Keeps the compiled programs of
// the last few texts, so evaluating the same text again skips the parse; one
// evaluator is not meant to be used from two threads at once.
class FormulaEvaluator {
public:
    explicit FormulaEvaluator(const VariableStore& variables) : variables_(variables) {}

    EvalResult Evaluate(std::string_view formula) const;
    // The formula at n values of the variable with the given index (A = 1),
    // n <= formula::kBlockSize: as n calls of Evaluate with the variable set
    // to xs[i], which it is not; overflows are not told.
    void EvaluateBlock(std::string_view formula, int variable, const double* xs, int n,
                       EvalResult* out) const;

private:
    const VariableStore& variables_;
    mutable formula::FormulaCache cache_;
};

} // namespace quandril
