#include "numerics/LinearSolver.h"
#include "numerics/QuadraticSolver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quandril;

TEST(LinearSolver, SolvesWithPartialPivoting) {
    // 0x + y = 2, x + 0y = 3 needs a row swap.
    const LinearSolution two = SolveLinearSystem(LinearSystem::augmented(2, {0, 1, 2, 1, 0, 3}));
    ASSERT_FALSE(two.singular);
    EXPECT_DOUBLE_EQ(two.x[0], 3);
    EXPECT_DOUBLE_EQ(two.x[1], 2);

    // w + x + y + z = 10, w - x = -1, y - z = -1, 2w + x = 4: (1, 2, 3, 4).
    const LinearSolution four = SolveLinearSystem(LinearSystem::augmented(
        4, {1, 1, 1, 1, 10, 1, -1, 0, 0, -1, 0, 0, 1, -1, -1, 2, 1, 0, 0, 4}));
    ASSERT_FALSE(four.singular);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(four.x[i], i + 1, 1e-12) << i;
}

TEST(LinearSolver, OnlyAnExactZeroPivotIsSingular) {
    EXPECT_TRUE(SolveLinearSystem(LinearSystem::augmented(2, {1, 2, 3, 2, 4, 6})).singular);
    EXPECT_TRUE(SolveLinearSystem(LinearSystem::augmented(2, {0, 0, 1, 0, 0, 2})).singular);
    // Nearly singular: very large numbers, but a solution.
    const LinearSolution near =
        SolveLinearSystem(LinearSystem::augmented(2, {1, 1, 2, 1, 1 + 1e-15, 3}));
    EXPECT_FALSE(near.singular);
    EXPECT_GT(std::fabs(near.x[1]), 1e14);
}

TEST(LinearSolver, DeterminantFollowsTheRowSwaps) {
    EXPECT_DOUBLE_EQ(Determinant(LinearSystem::square(2, {1, 2, 3, 4})).value, -2);
    EXPECT_DOUBLE_EQ(Determinant(LinearSystem::square(2, {0, 1, 1, 0})).value, -1);
    EXPECT_NEAR(Determinant(LinearSystem::square(3, {2, 0, 1, 1, 3, 2, 1, 1, 2})).value, 6, 1e-12);
    // A zero pivot column stops the elimination; a zero last pivot just gives 0.
    const DeterminantValue zeroColumn = Determinant(LinearSystem::square(2, {0, 1, 0, 2}));
    EXPECT_TRUE(zeroColumn.singular);
    EXPECT_EQ(zeroColumn.value, 0);
    const DeterminantValue zeroLast = Determinant(LinearSystem::square(2, {1, 2, 2, 4}));
    EXPECT_FALSE(zeroLast.singular);
    EXPECT_EQ(zeroLast.value, 0);
}

TEST(QuadraticSolver, CountsAndSolutions) {
    struct Case {
        double a, b, c;
        int count;
        double first, second;
    };
    const Case cases[] = {
        {1, -2, 1, 1, 1, 1},   // double root
        {1, 0, -4, 2, 2, -2},  // two real roots, larger first for a > 0
        {1, 2, 5, 0, -1, 2},   // complex: real and imaginary part
        {-1, 2, -5, 0, 1, -2}, // the imaginary part follows the sign of a
        {0, 2, -4, 1, 2, 2},   // linear
    };
    for (const Case& c : cases) {
        const QuadraticSolution s = SolveQuadratic(c.a, c.b, c.c);
        EXPECT_EQ(s.count, c.count) << c.a << "," << c.b << "," << c.c;
        EXPECT_DOUBLE_EQ(s.first, c.first) << c.a << "," << c.b << "," << c.c;
        EXPECT_DOUBLE_EQ(s.second, c.second) << c.a << "," << c.b << "," << c.c;
    }
    EXPECT_FALSE(std::isfinite(SolveQuadratic(0, 0, 1).first));
}
