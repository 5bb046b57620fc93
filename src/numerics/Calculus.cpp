/*
 * Numerical calculus on a FunctionOfX. Derivatives use a five-point difference, and the batched
 * forms evaluate every shifted point for one offset in a single `evaluate` call. Simpson's rule
 * integrates over 1000 intervals. Bisection finds roots and tangent touching points, and
 * `SearchWatch` lets Esc stop a search. A failed derivative marks the function failed and returns
 * `UndefinedDerivative` with ok false.
 */
#include "numerics/Calculus.h"

#include "script/Host.h"

#include <cmath>
#include <vector>

namespace quandril {

namespace {

constexpr double Step = 0.001;
// Equals 12 × Step, the denominator of the five-point formula.
constexpr double FivePointDivisor = 0.012; // 12 * Step
constexpr double Offsets[4] = {-2 * Step, -Step, Step, 2 * Step};
constexpr double Probe = 1e-6;
constexpr int SimpsonIntervals = 1000;

// The five-point formula on the values at x - 2 Step, x - Step, x + Step and
// x + 2 Step, given by their index 0..3 (evaluated in that order).
template <class G> FunctionValue fivePoint(G&& valueAt) {
    const FunctionValue a = valueAt(0);
    const FunctionValue b = valueAt(1);
    const FunctionValue c = valueAt(2);
    const FunctionValue d = valueAt(3);
    // Computes (f(x−2h) − 8f(x−h) + 8f(x+h) − f(x+2h)) / 12h. For f = x² at x = 1, this is
    // (0.996004 − 7.984008 + 8.016008 − 1.004004) / 0.012 = 2. The result is ok only if all four
    // values are.
    return {(a.y - 8 * b.y + 8 * c.y - d.y) / FivePointDivisor, a.ok && b.ok && c.ok && d.ok};
}

template <class G> FunctionValue fivePoint(G&& g, double x) {
    return fivePoint([&](int k) { return g(x + Offsets[k]); });
}

// Records the failure on f, so callers checking f's error state see it, and returns the sentinel.
FunctionValue undefinedDerivative(FunctionOfX& f) {
    f.markFailed();
    return {UndefinedDerivative, false};
}

// Polls Esc on every step and lets the window system breathe now and then,
// so a search that cannot converge is never stuck.
class SearchWatch {
public:
    explicit SearchWatch(Host& host) : host_(host) {}
    bool escape() {
        // Yields to the window system only every 64th step, but checks Esc on every step.
        if (++steps_ % 64 == 0) host_.processEvents();
        return host_.keyHeld(HeldKey::Esc);
    }

private:
    Host& host_;
    long steps_ = 0;
};

// The midpoint, or nothing when lo and hi are adjacent doubles (or the sum
// overflows): the bracket cannot shrink any more.
bool midpoint(double lo, double hi, double& mid) {
    // With hi equal to the next double after lo, mid rounds to lo or hi and the test fails. An
    // infinite or NaN mid fails it too.
    mid = (lo + hi) / 2;
    return mid > lo && mid < hi;
}

// The values of f at xs[i] + offset.
std::vector<FunctionValue> shiftedValues(FunctionOfX& f, const double* xs, int n, double offset) {
    std::vector<double> at(n);
    for (int i = 0; i < n; ++i)
        at[i] = xs[i] + offset;
    std::vector<FunctionValue> values(n);
    f.evaluate(at.data(), n, values.data());
    return values;
}

} // namespace

FunctionValue PlotDerivative(FunctionOfX& f, double x) {
    FunctionValue v = fivePoint(f, x);
    if (!v.ok) f.markFailed();
    return v;
}

// Four `evaluate` calls, one per offset, each over all n points. Whether f is marked failed
// depends on the last point alone.
void PlotDerivatives(FunctionOfX& f, const double* xs, int n, FunctionValue* out) {
    std::vector<FunctionValue> values[4];
    for (int k = 0; k < 4; ++k)
        values[k] = shiftedValues(f, xs, n, Offsets[k]);
    for (int i = 0; i < n; ++i)
        out[i] = fivePoint([&](int k) { return values[k][i]; });
    if (n > 0 && !out[n - 1].ok) f.markFailed();
}

void FirstDerivatives(FunctionOfX& f, const double* xs, int n, FunctionValue* out) {
    // Probes x − 1e-6, x and x + 1e-6. A point counts as differentiable only if f is defined at
    // all three, in addition to the four five-point values.
    std::vector<FunctionValue> probed[3] = {shiftedValues(f, xs, n, -Probe),
                                            std::vector<FunctionValue>(n),
                                            shiftedValues(f, xs, n, Probe)};
    f.evaluate(xs, n, probed[1].data());
    std::vector<FunctionValue> values[4];
    for (int k = 0; k < 4; ++k)
        values[k] = shiftedValues(f, xs, n, Offsets[k]);
    for (int i = 0; i < n; ++i) {
        const bool defined = probed[0][i].ok && probed[1][i].ok && probed[2][i].ok;
        const FunctionValue v = fivePoint([&](int k) { return values[k][i]; });
        out[i] = defined && v.ok ? v : FunctionValue{UndefinedDerivative, false};
    }
    if (n > 0 && !out[n - 1].ok) f.markFailed();
}

// Recursive: the order-k derivative is the five-point formula applied to the order-(k−1)
// derivative, so the number of evaluations grows roughly fivefold per order. An order of 0 or less
// returns f(x) itself.
FunctionValue Derivative(FunctionOfX& f, int order, double x) {
    if (order <= 0) return f(x);
    if (!f(x - Probe).ok || !f(x).ok || !f(x + Probe).ok) return undefinedDerivative(f);
    const FunctionValue v = fivePoint([&](double t) { return Derivative(f, order - 1, t); }, x);
    return v.ok ? v : undefinedDerivative(f);
}

// All nodes are evaluated at once: evaluations depend on x alone, and a
// failure or sign change at an early node fails the whole rule anyway.
FunctionValue Simpson(const IntegrandBlock& g, double a, double b) {
    // With 1000 intervals, which is even, the weights run 1, 4, 2, 4, …, 2, 4, 1. For g = 1 on
    // [0,1], the sum is 2 + 500·4 + 499·2 = 3000, and 3000 × 0.001 / 3 = 1.
    const double h = (b - a) / SimpsonIntervals;
    double xs[SimpsonIntervals + 1];
    for (int i = 0; i < SimpsonIntervals; ++i)
        xs[i] = a + i * h;
    // The last node is set to b directly instead of a + 1000h, so rounding cannot move the end of
    // the interval.
    xs[SimpsonIntervals] = b;
    FunctionValue values[SimpsonIntervals + 1];
    g(xs, SimpsonIntervals + 1, values);
    double sum = 0.0;
    double previous = 0.0;
    for (int i = 0; i <= SimpsonIntervals; ++i) {
        const FunctionValue v = values[i];
        // Any undefined node, or a strict sign change between neighbours, fails the whole
        // integral. A zero value never counts as a sign change.
        if (!v.ok || (i > 0 && previous * v.y < 0)) return {0.0, false};
        const int weight = (i == 0 || i == SimpsonIntervals) ? 1 : (i % 2 == 1 ? 4 : 2);
        sum += weight * v.y;
        previous = v.y;
    }
    return {sum * h / 3, true};
}

// Adapts a one-point integrand to the block form by calling it once per node.
FunctionValue Simpson(const Integrand& g, double a, double b) {
    return Simpson(
        [&g](const double* xs, int n, FunctionValue* out) {
            for (int i = 0; i < n; ++i)
                out[i] = g(xs[i]);
        },
        a, b);
}

// Accepts lo itself when it is within 1e-8 of zero. Otherwise the half whose ends differ in sign
// is kept, and an undefined midpoint is treated like one of the same sign as lo. The search
// returns not found on Esc or once the bracket cannot shrink.
SearchResult BisectRoot(Host& host, const Integrand& g, double lo, double hi) {
    constexpr double Tolerance = 1e-8;
    SearchWatch watch(host);
    while (!watch.escape()) {
        const FunctionValue atLo = g(lo);
        if (atLo.ok && std::fabs(atLo.y) < Tolerance) return {true, lo};
        double mid;
        if (!midpoint(lo, hi, mid)) break;
        const FunctionValue atMid = g(mid);
        if (atLo.y * atMid.y > 0 || !atMid.ok)
            lo = mid;
        else
            hi = mid;
        if (atMid.ok && std::fabs(atMid.y) < Tolerance) return {true, mid};
    }
    return {};
}

// Unlike `BisectRoot`, it stops with no result at the first undefined value and never tests lo
// itself. Its tolerance is 1e-9.
SearchResult BisectTangent(Host& host, const Integrand& miss, double lo, double hi) {
    constexpr double Tolerance = 1e-9;
    SearchWatch watch(host);
    while (!watch.escape()) {
        const FunctionValue atLo = miss(lo);
        double mid;
        if (!atLo.ok || !midpoint(lo, hi, mid)) break;
        const FunctionValue atMid = miss(mid);
        if (!atMid.ok) break;
        if (atLo.y * atMid.y > 0)
            lo = mid;
        else
            hi = mid;
        if (std::fabs(atMid.y) < Tolerance) return {true, mid};
    }
    return {};
}

void ShowSearchAborted(Host& host) {
    // Pending events are handled first, before the message is shown.
    host.processEvents();
    host.showMessage(AbortedMessage);
}

} // namespace quandril
