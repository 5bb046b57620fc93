#include "formula/FormulaEvaluator.h"

#include "formula/FormulaParser.h"
#include "formula/FormulaPlain.h"
#include "formula/FormulaText.h"

namespace quandril {

namespace formula {

namespace {

EvalResult ResultOf(const ParseOutcome& outcome) {
    if (outcome.syntaxError) return {0.0, 0};
    const int code = outcome.usesVariables ? 2 : 1;
    if (outcome.mathError) return {0.0, code + 4};
    return {SnapTiny(outcome.value), code};
}

} // namespace

EvalResult EvaluateByParsing(const VariableStore& variables, std::string_view formula) {
    char input[kInputLimit];
    const std::size_t length = RewriteFormula(formula, input);
    return ResultOf(ParseFormula({input, length}, variables));
}

} // namespace formula

EvalResult FormulaEvaluator::Evaluate(std::string_view formula) const {
    return formula::EvaluateByParsing(variables_, formula);
}

} // namespace quandril
