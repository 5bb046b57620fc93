#pragma once
#include <string>

namespace quandril {

class Interpreter;

struct FunctionValue {
    double y = 0.0;
    bool ok = false;
};

// A formula in x evaluated at sample points. The samples are put in for x
// without touching the variable, so x = 2, FUN(x^2), y = x^2 still gives 4.
class FunctionOfX {
public:
    // Results are limited to this range.
    static constexpr double Limit = 1e16;

    FunctionOfX(Interpreter& in, std::string formula);
    FunctionOfX(const FunctionOfX&) = delete;
    FunctionOfX& operator=(const FunctionOfX&) = delete;

    // F(x). Each evaluation clears the error flag and sets it when it fails, so
    // the flag reflects the last one.
    FunctionValue operator()(double x);
    // F at n points, as n calls in order would give them and leave the flag,
    // but evaluated a block at a time.
    void evaluate(const double* xs, int n, FunctionValue* out);
    // Sets the error flag for a result built from several evaluations.
    void markFailed();

    const std::string& formula() const { return formula_; }

private:
    Interpreter& in_;
    std::string formula_;
};

} // namespace quandril
