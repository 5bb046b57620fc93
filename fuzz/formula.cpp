// Any text through the formula evaluator, twice (the second call may take a
// cached path), with a few variable values.
#include "formula/FormulaEvaluator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quandril;
    VariableStore vars;
    FormulaEvaluator evaluator(vars);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (double x : {0.0, -1.5, 1e10}) {
        vars.of('x') = x;
        vars.of('a') = x / 3;
        const EvalResult first = evaluator.Evaluate(text);
        const EvalResult again = evaluator.Evaluate(text);
        const bool same =
            first.code == again.code &&
            (first.value == again.value || (std::isnan(first.value) && std::isnan(again.value)));
        if (!same) std::abort();
        if (!first.ok() && first.value != 0) std::abort();
    }
    return 0;
}
