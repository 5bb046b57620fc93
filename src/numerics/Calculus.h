#pragma once
#include "numerics/FunctionOfX.h"

#include <functional>

namespace quandril {

class Host;

// The value a derivative reports when the function is not defined around x.
inline constexpr double UndefinedDerivative = 1e18;

// Five-point first derivative with step 0.001, without probing (plots and
// tangent pieces). Fails when any of its evaluations fails.
FunctionValue PlotDerivative(FunctionOfX& f, double x);
// PlotDerivative at n points, a block of evaluations at a time; the error
// flag ends as after the last of them.
void PlotDerivatives(FunctionOfX& f, const double* xs, int n, FunctionValue* out);

// Derivative of the given order (0 is F itself). Each order first probes F at
// x - 1e-6, x and x + 1e-6; when a probe or any evaluation below it fails the
// result is UndefinedDerivative and the error flag is set.
FunctionValue Derivative(FunctionOfX& f, int order, double x);
// Derivative of order 1 at n points, a block of evaluations at a time.
void FirstDerivatives(FunctionOfX& f, const double* xs, int n, FunctionValue* out);

using Integrand = std::function<FunctionValue(double)>;
// An integrand at n points at once.
using IntegrandBlock = std::function<void(const double* xs, int n, FunctionValue* out)>;

// Simpson's rule with 1000 subintervals. Fails (value 0) as soon as a node
// value fails or two neighbouring node values have opposite signs.
FunctionValue Simpson(const IntegrandBlock& g, double a, double b);
// The same for an integrand of one point at a time.
FunctionValue Simpson(const Integrand& g, double a, double b);

struct SearchResult {
    bool found = false; // false: ended by Esc, by a failed evaluation or by a bracket
                        // that can no longer shrink in double precision
    double x = 0.0;
};

// Bisection for a zero of g between lo and hi: a value below 1e-8 at the
// lower end or at the midpoint is the root; a failed midpoint counts like one
// of the lower end's sign.
SearchResult BisectRoot(Host& host, const Integrand& g, double lo, double hi);

// The touching point of a tangent: bisection on miss (the vertical distance of
// the tangent at t from the outside point) until |miss(mid)| < 1e-9. Any
// failed evaluation ends the search without a result.
SearchResult BisectTangent(Host& host, const Integrand& miss, double lo, double hi);

// What the user sees when a search ended without a result.
void ShowSearchAborted(Host& host);

} // namespace quandril
