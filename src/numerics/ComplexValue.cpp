/*
 * Complex arithmetic on points. Sums and differences work part by part, and the product uses the
 * usual formula. The quotient multiplies by the conjugate, and a power goes through the polar form
 * in degrees. AngleOf and FromPolar convert between the two forms, and reduceAngle brings a degree
 * value into (-360, 360) first.
 */
#include "numerics/ComplexValue.h"

#include <cmath>

namespace quandril {

namespace {

constexpr double DegToRad = 0.017453292519943295769;
constexpr double RadToDeg = 57.295779513082320877;

double reduceAngle(double w) {
    // Truncation goes toward zero: 725 gives 725 - 720 = 5, and -400 gives -400 + 360 = -40.
    return w - 360 * std::trunc(w / 360);
}

} // namespace

ComplexValue operator+(ComplexValue l, ComplexValue r) {
    return {l.re + r.re, l.im + r.im};
}

ComplexValue operator-(ComplexValue l, ComplexValue r) {
    return {l.re - r.re, l.im - r.im};
}

ComplexValue operator*(ComplexValue l, ComplexValue r) {
    return {l.re * r.re - l.im * r.im, r.re * l.im + l.re * r.im};
}

std::optional<ComplexValue> Quotient(ComplexValue l, ComplexValue r) {
    const double m = ModulusOf(r);
    if (m == 0) return std::nullopt;
    // This is l times the conjugate of r, divided by |r|^2 in two steps. Example: (1, 0) / (0, 1)
    // with m = 1 gives (0, -1).
    return ComplexValue{(r.re * l.re + r.im * l.im) / m / m, (r.re * l.im - r.im * l.re) / m / m};
}

std::optional<ComplexValue> Power(ComplexValue l, double x) {
    const double modulus = ModulusOf(l);
    if (modulus == 0 && x < 0) return std::nullopt;
    // Example: (0, 1)^2 has modulus 1 and angle 90, so FromPolar(1, 180) gives about (-1, 0).
    return FromPolar(std::pow(modulus, x), x * AngleOf(l));
}

double ModulusOf(ComplexValue c) {
    return std::sqrt(c.re * c.re + c.im * c.im);
}

double AngleOf(ComplexValue c) {
    double w = 0;
    if (c.re != 0 && c.im != 0) {
        // atan gives (-90, 90). Example: (-1, 1) gives -45 + 180 = 135, and (1, -1) gives -45 +
        // 360 = 315.
        w = std::atan(c.im / c.re) * RadToDeg;
        if (c.re < 0)
            w += 180;
        else if (c.im < 0)
            w += 360;
    }
    // The axes are set afterwards. For 0 itself both lines run and the second wins with 180.
    if (c.re == 0) w = c.im > 0 ? 90 : 270;
    if (c.im == 0) w = c.re > 0 ? 0 : 180;
    return w;
}

ComplexValue FromPolar(double r, double w) {
    const double radians = reduceAngle(w) * DegToRad;
    return {std::cos(radians) * r, std::sin(radians) * r};
}

} // namespace quandril
