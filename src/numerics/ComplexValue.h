#pragma once
#include <optional>

namespace quandril {

// A point read as a complex number: x is the real, y the imaginary part.
// Angles are in degrees.
struct ComplexValue {
    double re = 0;
    double im = 0;
};

ComplexValue operator+(ComplexValue l, ComplexValue r);
ComplexValue operator-(ComplexValue l, ComplexValue r);
ComplexValue operator*(ComplexValue l, ComplexValue r);
// nullopt for a zero divisor.
std::optional<ComplexValue> Quotient(ComplexValue l, ComplexValue r);
// l^x through the polar form; nullopt for a zero base with a negative exponent.
std::optional<ComplexValue> Power(ComplexValue l, double x);

double ModulusOf(ComplexValue c);
// 0 <= w < 360; the positive imaginary axis is 90, the negative 270, and the
// negative real axis and 0 itself are 180.
double AngleOf(ComplexValue c);
// (r cos w, r sin w) with w reduced into (-360, 360).
ComplexValue FromPolar(double r, double w);

} // namespace quandril
