#include "numerics/QuadraticSolver.h"

#include <cmath>

namespace quandril {

QuadraticSolution SolveQuadratic(double a, double b, double c) {
    if (a == 0.0) {
        const double x = -c / b;
        return {1, x, x};
    }
    const double d = b * b - 4 * a * c;
    if (d == 0.0) {
        const double x = -b * 0.5 / a;
        return {1, x, x};
    }
    if (d > 0.0) {
        const double root = std::sqrt(d);
        return {2, (root - b) / 2 / a, (-b - root) / 2 / a};
    }
    // The imaginary part keeps the sign of a, as the solution text shows it.
    return {0, -b * 0.5 / a, std::sqrt(-d) / 2 / a};
}

} // namespace quandril
