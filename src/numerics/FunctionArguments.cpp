/*
 * Turns command argument items into what the number commands read. FormulaArgument swaps a funtex
 * name for the formula it holds, and NumberItems joins a range of items with commas and reads them
 * all at once.
 */
#include "numerics/FunctionArguments.h"

#include "numerics/CommandSupport.h"
#include "script/Interpreter.h"

namespace quandril {

std::string FormulaArgument(Interpreter& in, const std::string& item, Funtex allowed) {
    const std::string* named = textVariableNamed(in, item);
    // The test compares addresses, so a refused name is passed on as literal text rather than as
    // the other variable's formula.
    const bool refused = (allowed == Funtex::OnlyFirst && named == &in.script.funtex2) ||
                         (allowed == Funtex::OnlySecond && named == &in.script.funtex1);
    return named && !refused ? *named : item;
}

ValueList NumberItems(const Interpreter& in, const std::vector<std::string>& items,
                      std::size_t first, std::size_t last) {
    // A range that is empty or runs past the items gives an empty list.
    if (last > items.size() || first >= last) return {};
    std::string joined;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first) joined += ',';
        joined += items[i];
    }
    return ReadNumbers(joined, in.variables);
}

} // namespace quandril
