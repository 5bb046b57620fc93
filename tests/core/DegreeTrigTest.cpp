// The degree sine and cosine fold an angle to |r| <= 45 around a multiple of
// 90 degrees. The table pins how awkward angles fold (exact multiples, the
// known angles, the halfway cases of the quarter rounding, signed zeros,
// huge values), bit for bit.
#include "formula/FormulaMath.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quandril {
namespace {

using namespace formula;

struct Fold {
    double degrees;
    int quarter; // quarter turns mod 4
    double rest; // degrees, |rest| <= 45
};

const Fold kFolds[] = {
    {0.0, 0, 0.0},
    {-0.0, 0, -0.0},
    {10, 0, 10},
    {-10, 0, -10},
    {30, 0, 30},
    {-30, 0, -30},
    {0x1.5ffffffffffffp+5, 0, 0x1.5ffffffffffffp+5}, // just below 44
    {44, 0, 44},
    {0x1.67fffffffffffp+5, 1, -0x1.6800000000001p+5}, // just below 45 rounds up
    {45, 1, -45},
    {-45, 3, 45},
    {0x1.6800000000001p+5, 1, -0x1.67fffffffffffp+5},
    {60, 1, -30},
    {90, 1, 0},
    {-90, 3, 0},
    {135, 2, -45},
    {-135, 2, 45},
    {180, 2, 0},
    {225, 3, -45},
    {270, 3, 0},
    {315, 0, -45},
    {360, 0, 0},
    {-360, 0, -0.0},
    {-390, 0, -30},
    {720.5, 0, 0.5},
    {1e22, 3, 10},
    {-1e300, 0, -0.0},
    {DBL_MAX, 1, 38},
    {DBL_TRUE_MIN, 0, DBL_TRUE_MIN},
};

// sin, or with an odd quarter cos, of rest degrees, negated in the upper two
// quarters; the known angles have their correctly rounded values.
double Expected(int quarter, double rest) {
    const bool cosine = quarter % 2 != 0;
    double leg;
    if (std::fabs(rest) == 30)
        leg = cosine ? kHalfSqrt3 : std::copysign(0.5, rest);
    else if (std::fabs(rest) == 45)
        leg = cosine ? kHalfSqrt2 : std::copysign(kHalfSqrt2, rest);
    else
        leg = cosine ? std::cos(rest * kRadPerDeg) : std::sin(rest * kRadPerDeg);
    return quarter >= 2 ? -leg : leg;
}

std::uint64_t Bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

TEST(DegreeTrigTest, AnglesFoldExactly) {
    for (const Fold& fold : kFolds) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << fold.degrees);
        EXPECT_EQ(Bits(SinDegrees(fold.degrees)), Bits(Expected(fold.quarter, fold.rest)));
        EXPECT_EQ(Bits(CosDegrees(fold.degrees)),
                  Bits(Expected((fold.quarter + 1) % 4, fold.rest)));
        double rest;
        EXPECT_EQ(FoldDegrees(fold.degrees, rest), fold.quarter);
        EXPECT_EQ(Bits(rest), Bits(fold.rest));
    }
}

TEST(DegreeTrigTest, NonFiniteAnglesGiveNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double d : {inf, -inf, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(SinDegrees(d)));
        EXPECT_TRUE(std::isnan(CosDegrees(d)));
    }
}

} // namespace
} // namespace quandril
