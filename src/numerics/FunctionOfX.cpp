#include "numerics/FunctionOfX.h"

#include "formula/FormulaBlock.h"
#include "script/Interpreter.h"
#include "script/UpperVectorState.h"

#include <algorithm>

namespace quandril {

namespace {
constexpr int XIndex = 'X' - 'A' + 1;
}

FunctionOfX::FunctionOfX(Interpreter& in, std::string formula)
    : in_(in), formula_(std::move(formula)) {}

FunctionValue FunctionOfX::operator()(double x) {
    FunctionValue v;
    evaluate(&x, 1, &v);
    return v;
}

void FunctionOfX::evaluate(const double* xs, int n, FunctionValue* out) {
    if (n <= 0) return;
    // Plots run between drawing and text code; clean vector state keeps the
    // maths library's fast path (see ClearUpperVectorState).
    ClearUpperVectorState();
    bool anyFailed = false;
    EvalResult results[formula::kBlockSize];
    for (int start = 0; start < n; start += formula::kBlockSize) {
        const int count = std::min(n - start, formula::kBlockSize);
        in_.EvaluateBlock(formula_, XIndex, xs + start, count, results);
        for (int i = 0; i < count; ++i) {
            const EvalResult& r = results[i];
            out[start + i] = {std::clamp(r.value, -Limit, Limit), r.ok()};
            anyFailed = anyFailed || !r.ok();
        }
    }
    // Raised once for every failure would only repeat what once says.
    if (anyFailed) in_.errorFlag = true;
    in_.errorFlag = !out[n - 1].ok;
}

void FunctionOfX::markFailed() {
    in_.errorFlag = true;
}

} // namespace quandril
