#pragma once
// The arithmetic of the formula language: operators, the power rule and the
// standard functions. Shared by the parser and the compiled programs, so both
// produce the same bits; everything here is inline for the programs' inner loop.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace quandril::formula {

inline constexpr double kPi = 3.1415926535897932385;
inline constexpr long double kPiL = 3.1415926535897932385L;
inline constexpr double kRadPerDeg = kPi / 180;
inline constexpr double kTiny = 1e-12;

// The limits of the standard functions and the power rule: beyond them a
// math error. The block runs read them too, to know where no check is needed.
inline constexpr double kLogLimit = 450;    // |ln| of a power's or exp's result
inline constexpr double kSqrLimit = 1e150;  // sqr's argument
inline constexpr double kWholeLimit = 1e18; // round's and trunc's argument
inline constexpr int kLargestFactorial = 150;

// 2^n for |n| < 1023, in constant expressions (halving and doubling are exact).
constexpr double PowerOfTwo(int n) {
    double v = 1;
    for (; n > 0; --n)
        v *= 2;
    for (; n < 0; ++n)
        v /= 2;
    return v;
}

// Values this close to zero are noise of the degree conversions: arguments and
// results are snapped to exactly 0.
inline double SnapTiny(double x) {
    return std::fabs(x) < kTiny ? 0.0 : x;
}

// Dividing by an overflowed value would hide the overflow behind a 0.
inline double Divide(double a, double b, bool& mathError) {
    if (b == 0 || !std::isfinite(b)) {
        mathError = true;
        return 0;
    }
    return a / b;
}

// Whole and odd tests on exponents without calls into the maths library; every
// double from 2^52 on is whole, from 2^53 on even. NaN is not whole.
inline bool IsWhole(double e) {
    const double a = std::fabs(e);
    if (a < 0x1p52) return static_cast<double>(static_cast<std::int64_t>(e)) == e;
    return a == a;
}

inline bool IsOdd(double wholeE) {
    return std::fabs(wholeE) < 0x1p53 && (static_cast<std::int64_t>(wholeE) & 1) != 0;
}

// The binary exponent of |b|, from its bits (subnormals and 0 count as -1023).
inline int BinaryExponent(double b) {
    return static_cast<int>((std::bit_cast<std::uint64_t>(b) >> 52) & 0x7ff) - 1023;
}

// Whether |e * ln(b)| may pass kLogLimit, which makes the power an error. Judged
// from the binary exponent of b first; the logarithm is taken only near the
// limit.
inline bool PowerOutOfRange(double b, double e, int safeOctaves) {
    const int exponent = BinaryExponent(b);
    if (exponent < safeOctaves && -exponent < safeOctaves) return false;
    const double exponentOfResult = e * std::log(std::fabs(b));
    return exponentOfResult < -kLogLimit || exponentOfResult > kLogLimit;
}

// b^e for a whole e (|e| <= 64) in extended precision: one rounding at the
// end, so integer powers come out exact where a double can hold them.
inline double WholePower(double b, double e) {
    auto n = static_cast<std::uint32_t>(std::fabs(e));
    long double base = b;
    long double result = 1;
    while (n != 0) {
        if (n & 1) result *= base;
        base *= base;
        n >>= 1;
    }
    return static_cast<double>(e < 0 ? 1 / result : result);
}

inline constexpr int kSquareSafeOctaves = 322;
inline constexpr int kCubeSafeOctaves = 215;

// x^2 and x^3 are most of the powers in school formulas; they get their own
// short paths with the same results as the general rule. Bases within
// 2^-(safe-1) .. 2^safe in magnitude pass with one unsigned comparison of the
// exponent bits; zero, tiny and huge bases take the careful way.
template <int SafeOctaves> inline bool SurelyInRange(double b) {
    const auto biased = static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(b) >> 52) & 0x7ff;
    return biased - (1024 - SafeOctaves) < 2 * SafeOctaves - 1;
}

// Magnitudes from low to high all pass SurelyInRange<SafeOctaves>.
template <int SafeOctaves> inline constexpr double kSurelyInRangeLow = PowerOfTwo(1 - SafeOctaves);
template <int SafeOctaves> inline constexpr double kSurelyInRangeHigh = PowerOfTwo(SafeOctaves - 1);

// b^3 with one rounding.
inline double CubeOf(double b) {
    const long double l = b;
    return static_cast<double>(l * l * l);
}

inline double Square(double b, bool& mathError) {
    if (!SurelyInRange<kSquareSafeOctaves>(b)) {
        if (b == 0) return 0;
        if (PowerOutOfRange(b, 2, 0)) {
            mathError = true;
            return 0;
        }
    }
    return b * b;
}

inline double Cube(double b, bool& mathError) {
    if (!SurelyInRange<kCubeSafeOctaves>(b)) {
        if (b == 0) return 0;
        if (PowerOutOfRange(b, 3, 0)) {
            mathError = true;
            return 0;
        }
    }
    return CubeOf(b);
}

// G ^ F: negative bases only with whole exponents, 0^0 = 1, and results whose
// natural logarithm leaves [-kLogLimit, kLogLimit] are errors rather than 0 or infinity.
// Computed with pow (exactly for small whole exponents) rather than as
// exp(e ln b), which would make 2^3 come out as 7.999999999999998.
inline double PowerOf(double b, double e, bool& mathError) {
    if (e == 2) return Square(b, mathError);
    if (e == 3) return Cube(b, mathError);
    double sign = 1;
    if (b < 0) {
        b = -b;
        if (!IsWhole(e)) {
            mathError = true;
            return 0;
        }
        if (IsOdd(e)) sign = -1;
    }
    if (b == 0) {
        if (e < 0) mathError = true;
        return e == 0 ? 1 : 0;
    }
    // |e| * (octaves of b) * ln 2 below kLogLimit - 1 keeps e * ln(b) inside the limit.
    const double safe = (kLogLimit - 1) / (0.6931471805599453 * std::fabs(e));
    const int safeOctaves = safe < 1100 ? static_cast<int>(safe) : 1100;
    if (PowerOutOfRange(b, e, safeOctaves)) {
        mathError = true;
        return 0;
    }
    if (std::fabs(e) <= 64 && IsWhole(e)) return sign * WholePower(b, e);
    return sign * std::pow(b, e);
}

enum class Operation : std::uint8_t { Add, Subtract, Multiply, Divide, Power };
inline constexpr int kOperations = 5;

// A sum, difference or product of two finite values that is not finite.
inline bool ArithmeticOverflow(double a, double b, double result) {
    return !std::isfinite(result) && std::isfinite(a) && std::isfinite(b);
}

inline double ApplyOperation(Operation operation, double a, double b, bool& mathError) {
    switch (operation) {
    case Operation::Add:
        return a + b;
    case Operation::Subtract:
        return a - b;
    case Operation::Multiply:
        return a * b;
    case Operation::Divide:
        return Divide(a, b, mathError);
    case Operation::Power:
        return PowerOf(a, b, mathError);
    }
    return 0;
}

// --- Degree trigonometry -------------------------------------------------
// The angle is first folded in degrees to |r| <= 45 around a multiple of 90.
// That folding is exact, so multiples of 90 give exact zeros and ones, and the
// angles pupils know by heart (30, 45, 60, ...) are pinned to their correctly
// rounded values: sin(30) is 0.5, tan(45) is 1.

inline constexpr double kHalfSqrt2 = 0.70710678118654752440;
inline constexpr double kHalfSqrt3 = 0.86602540378443864676;

inline double SinLeg(double r) {
    const double a = std::fabs(r);
    if (a == 30) return std::copysign(0.5, r);
    if (a == 45) return std::copysign(kHalfSqrt2, r);
    return std::sin(r * kRadPerDeg);
}

inline double CosLeg(double r) {
    const double a = std::fabs(r);
    if (a == 30) return kHalfSqrt3;
    if (a == 45) return kHalfSqrt2;
    return std::cos(r * kRadPerDeg);
}

// sin of r + 90 * quarter degrees for |r| <= 45: odd quarters take the
// cosine leg, the upper two the negative.
inline double QuarterLeg(double r, int quarter) {
    const double leg = (quarter & 1) != 0 ? CosLeg(r) : SinLeg(r);
    return (quarter & 2) != 0 ? -leg : leg;
}

// Splits d into quarter turns and a rest |r| <= 45; returns the quarter count mod 4.
inline int FoldDegrees(double d, double& r) {
    if (std::fabs(d) < 360) {
        r = d;
    } else {
        r = std::fmod(d, 360.0);
        if (std::isnan(r)) return 0; // d was NaN or infinite
    }
    const double t = r * (1.0 / 90);
    const int q = static_cast<int>(t + (t < 0 ? -0.5 : 0.5));
    r -= q * 90; // exact: r lies within a factor of two of q * 90
    return q & 3;
}

// Below this the fold leaves an angle as it is (quarter 0, r = d): most
// plotted angles skip it.
inline constexpr double kUnfolded = 44;

// sin of d + 90 * shift degrees, for an angle that needs folding. Kept out
// of line, so that the short way of small angles is inlined.
[[gnu::noinline]] inline double FoldedSin(double d, int shift) {
    double r;
    const int quarter = FoldDegrees(d, r);
    return QuarterLeg(r, quarter + shift);
}

inline double SinDegrees(double d) {
    return std::fabs(d) < kUnfolded ? SinLeg(d) : FoldedSin(d, 0);
}

inline double CosDegrees(double d) {
    return std::fabs(d) < kUnfolded ? CosLeg(d) : FoldedSin(d, 1);
}

// The inverse functions and the unit conversions run in extended precision so
// that asin(0.5) is 30 and atan(1) is 45, not one unit in the last place off.
inline double ToDegrees(long double radians) {
    return static_cast<double>(radians * 180 / kPiL);
}

// --- The standard functions (argument already snapped) ---------------------

inline double FnDeg(double x, bool&) {
    return ToDegrees(x);
}
inline double FnRad(double x, bool&) {
    return static_cast<double>(x * kPiL / 180);
}
inline double FnSin(double x, bool&) {
    return SinDegrees(x);
}
inline double FnCos(double x, bool&) {
    return SnapTiny(CosDegrees(x));
}

inline double FnTan(double x, bool& mathError) {
    const double c = CosDegrees(x);
    if (std::fabs(c) < kTiny) {
        mathError = true;
        return 0;
    }
    return SinDegrees(x) / c;
}

inline double FnAsin(double x, bool& mathError) {
    if (x == 0) return 0;
    if (x == 1) return 90;
    if (x == -1) return -90;
    if (std::fabs(x) > 1) {
        mathError = true;
        return 0;
    }
    const long double xl = x;
    return ToDegrees(std::atan(xl / std::sqrt(1 - xl * xl)));
}

inline double FnAcos(double x, bool& mathError) {
    if (x == 0) return 90;
    if (x == 1) return 0;
    if (x == -1) return 180;
    if (std::fabs(x) > 1) {
        mathError = true;
        return 0;
    }
    const long double xl = x;
    long double degrees = std::atan(std::sqrt(1 - xl * xl) / xl) * 180 / kPiL;
    if (degrees < 0) degrees += 180;
    return static_cast<double>(degrees);
}

inline double FnAtan(double x, bool& mathError) {
    if (!std::isfinite(x)) mathError = true; // an overflowed argument, not a real angle
    long double degrees = std::atan(static_cast<long double>(x)) * 180 / kPiL;
    if (degrees < 0) degrees += 180;
    return static_cast<double>(degrees);
}

// log10 rather than ln(x) / ln(10): the quotient misses powers of ten by an ulp.
inline double FnLog(double x, bool& mathError) {
    if (!(x > 0)) {
        mathError = true;
        return 0;
    }
    return std::log10(x);
}

inline double FnLn(double x, bool& mathError) {
    if (!(x > 0)) {
        mathError = true;
        return 0;
    }
    return std::log(x);
}

inline double FnExp(double x, bool& mathError) {
    if (x < -kLogLimit || x > kLogLimit) {
        mathError = true;
        return 0;
    }
    return std::exp(x);
}

inline double FnSqrt(double x, bool& mathError) {
    x = SnapTiny(x);
    if (x < 0) {
        mathError = true;
        return 0;
    }
    return std::sqrt(x);
}

inline double FnSqr(double x, bool& mathError) {
    if (x < -kSqrLimit || x > kSqrLimit) {
        mathError = true;
        return 0;
    }
    return x * x;
}

inline double FnAbs(double x, bool&) {
    return std::fabs(x);
}

// 0! .. 150!, multiplied up in the same order as a loop would.
inline constexpr std::array<double, kLargestFactorial + 1> kFactorials = [] {
    std::array<double, kLargestFactorial + 1> table{};
    table[0] = 1;
    for (int n = 1; n <= kLargestFactorial; ++n)
        table[n] = table[n - 1] * n;
    return table;
}();

inline double FnFak(double x, bool& mathError) {
    if (!(x >= 0 && x <= kLargestFactorial)) {
        mathError = true;
        return 0;
    }
    return kFactorials[static_cast<int>(x)];
}

inline double FnRound(double x, bool& mathError) {
    if (x < -kWholeLimit || x > kWholeLimit) {
        mathError = true;
        return 0;
    }
    return std::nearbyint(x);
}

inline double FnTrunc(double x, bool& mathError) {
    if (x < -kWholeLimit || x > kWholeLimit) {
        mathError = true;
        return 0;
    }
    return std::trunc(x);
}

inline double FnSwi(double x, bool&) {
    return x;
}

} // namespace quandril::formula
