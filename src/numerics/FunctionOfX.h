#pragma once
#include <string>

namespace quandril {

class Interpreter;

struct FunctionValue {
    double y = 0.0;
    bool ok = false;
};

// A formula in x evaluated at sample points. The variable x holds the sample
// only while the object lives: afterwards it has its old value back, so
// x = 2, FUN(x^2), y = x^2 still gives 4.
class FunctionOfX {
public:
    // Results are limited to this range.
    static constexpr double Limit = 1e16;

    FunctionOfX(Interpreter& in, std::string formula);
    ~FunctionOfX();
    FunctionOfX(const FunctionOfX&) = delete;
    FunctionOfX& operator=(const FunctionOfX&) = delete;

    // F(x). Each evaluation clears the error flag and sets it when it fails, so
    // the flag reflects the last one.
    FunctionValue operator()(double x);
    // Sets the error flag for a result built from several evaluations.
    void markFailed();

    const std::string& formula() const { return formula_; }

private:
    Interpreter& in_;
    std::string formula_;
    double savedX_;
};

} // namespace quandril
