#pragma once
#include "formula/FormulaEvaluator.h"
#include "formula/VariableStore.h"
#include "script/Host.h"

#include <optional>
#include <string>

namespace quandril {

// What the calculator's special commands work with.
struct CalculatorContext {
    VariableStore& variables;
    const FormulaEvaluator& evaluator;
    int decimalPlaces;
    Host& host;
};

// Runs the special command (pfz, qua, dif, int, nul, kom, gau) that the
// lower-cased input names anywhere in it, the first of that order: its
// output text, or " Fehler " when it fails. nullopt when it names none.
std::optional<std::string> RunCalculatorCommand(const CalculatorContext& context,
                                                const std::string& text);

} // namespace quandril
