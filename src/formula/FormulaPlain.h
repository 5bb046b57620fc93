#pragma once
#include "formula/FormulaEvaluator.h"
#include "formula/VariableStore.h"

#include <string_view>

namespace quandril::formula {

// Evaluates by rewriting and parsing the text, every time.
EvalResult EvaluateByParsing(const VariableStore& variables, std::string_view formula);

} // namespace quandril::formula
