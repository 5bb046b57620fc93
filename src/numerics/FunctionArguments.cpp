#include "numerics/FunctionArguments.h"

#include "script/Interpreter.h"
#include "script/TextUtil.h"

namespace quandril {

std::string FormulaArgument(const Interpreter& in, const std::string& item, Funtex allowed) {
    const std::string name = text::upper(item);
    if (name == "FUNTEX1" && allowed != Funtex::OnlySecond) return in.script.funtex1;
    if (name == "FUNTEX2" && allowed != Funtex::OnlyFirst) return in.script.funtex2;
    return item;
}

std::string ItemAt(const std::vector<std::string>& items, std::size_t i) {
    return i < items.size() ? items[i] : std::string();
}

ValueList NumberItems(const Interpreter& in, const std::vector<std::string>& items,
                      std::size_t first, std::size_t last) {
    if (last > items.size() || first >= last) return {};
    std::string joined;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first) joined += ',';
        joined += items[i];
    }
    return ReadNumbers(joined, in.variables);
}

} // namespace quandril
