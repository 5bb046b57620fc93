#pragma once

namespace quandril {

// Solutions of a·x² + b·x + c = 0.
struct QuadraticSolution {
    int count = 0; // real solutions: 2, 1 (double root or a = 0), 0 (complex pair)
    // The two real solutions; for count 0 the real and the imaginary part.
    double first = 0.0;
    double second = 0.0;
};

// With a = 0 the equation is linear and both solutions are -c/b; b = 0 then
// gives a value that is not finite, which the caller treats as a fault.
QuadraticSolution SolveQuadratic(double a, double b, double c);

} // namespace quandril
