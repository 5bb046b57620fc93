#include "numerics/FunctionOfX.h"

#include "script/Interpreter.h"

#include <algorithm>

namespace quandril {

namespace {
constexpr int XIndex = 'X' - 'A' + 1;
}

FunctionOfX::FunctionOfX(Interpreter& in, std::string formula)
    : in_(in), formula_(std::move(formula)), savedX_(in.variables[XIndex]) {}

FunctionOfX::~FunctionOfX() {
    in_.variables[XIndex] = savedX_;
}

FunctionValue FunctionOfX::operator()(double x) {
    in_.variables[XIndex] = x;
    const EvalResult r = in_.Evaluate(formula_);
    in_.errorFlag = !r.ok();
    return {std::clamp(r.value, -Limit, Limit), r.ok()};
}

void FunctionOfX::markFailed() {
    in_.errorFlag = true;
}

} // namespace quandril
