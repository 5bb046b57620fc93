/*
 * EvaluateByParsing rewrites the text into a stack buffer of kInputLimit characters and then
 * parses it.
 */
#include "formula/FormulaEvaluator.h"

#include "formula/FormulaParser.h"
#include "formula/FormulaPlain.h"
#include "formula/FormulaText.h"

namespace quandril {

namespace formula {

EvalResult EvaluateByParsing(const VariableStore& variables, std::string_view formula) {
    char input[kInputLimit];
    const std::size_t length = RewriteFormula(formula, input);
    return ResultOf(ParseFormula({input, length}, variables));
}

} // namespace formula

// The const methods forward to the mutable cache with the stored variables, so even a const
// evaluator compiles and evicts programs.
EvalResult FormulaEvaluator::Evaluate(std::string_view formula) const {
    return cache_.Evaluate(formula, variables_);
}

void FormulaEvaluator::EvaluateBlock(std::string_view formula, int variable, const double* xs,
                                     int n, EvalResult* out) const {
    cache_.EvaluateBlock(formula, variables_, variable, xs, n, out);
}

} // namespace quandril
