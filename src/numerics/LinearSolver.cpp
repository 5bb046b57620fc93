/*
 * Reduces systems of up to four equations by Gaussian elimination with row swaps.
 * SolveLinearSystem eliminates across the right-hand column and then substitutes backwards, while
 * Determinant eliminates only the coefficient columns and multiplies the diagonal by the swap
 * sign. Both take the system by value, so the caller's copy stays unchanged.
 */
#include "numerics/LinearSolver.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quandril {

// Sizes outside 1..4 are clamped, so LinearSystem(0) is 1 by 1.
LinearSystem::LinearSystem(int n) : n_(std::clamp(n, 1, MaxSize)) {}

LinearSystem LinearSystem::augmented(int n, std::initializer_list<double> rows) {
    LinearSystem s(n);
    int k = 0;
    for (double v : rows) {
        // Values beyond n rows are ignored, and missing ones stay 0.
        if (k >= s.n_ * (s.n_ + 1)) break;
        s.a_[k / (s.n_ + 1)][k % (s.n_ + 1)] = v;
        ++k;
    }
    return s;
}

LinearSystem LinearSystem::square(int n, std::initializer_list<double> rows) {
    LinearSystem s(n);
    int k = 0;
    for (double v : rows) {
        if (k >= s.n_ * s.n_) break;
        s.a_[k / s.n_][k % s.n_] = v;
        ++k;
    }
    return s;
}

namespace {

// Forward elimination over columns 0 .. lastColumn. Returns false when a pivot
// is exactly zero (the elimination stops there); sign follows the row swaps.
bool eliminate(LinearSystem& m, int lastColumn, double& sign) {
    const int n = m.size();
    sign = 1.0;
    for (int i = 0; i < n - 1; ++i) {
        int pivot = i;
        for (int r = i + 1; r < n; ++r)
            if (std::fabs(m.at(r, i)) > std::fabs(m.at(pivot, i))) pivot = r;
        if (pivot != i) {
            for (int c = i; c <= lastColumn; ++c)
                std::swap(m.at(i, c), m.at(pivot, c));
            sign = -sign;
        }
        // After the swap a zero pivot means the whole column below is zero too.
        if (m.at(i, i) == 0.0) return false;
        for (int r = i + 1; r < n; ++r) {
            const double f = m.at(r, i) / m.at(i, i);
            // Column i below the pivot is never zeroed, because nothing reads it afterwards.
            for (int c = i + 1; c <= lastColumn; ++c)
                m.at(r, c) -= m.at(i, c) * f;
        }
    }
    return true;
}

} // namespace

LinearSolution SolveLinearSystem(LinearSystem m) {
    const int n = m.size();
    LinearSolution result;
    double sign;
    if (!eliminate(m, n, sign)) {
        result.singular = true;
        return result;
    }
    for (int j = n - 1; j >= 0; --j) {
        double s = m.at(j, n);
        for (int k = j + 1; k < n; ++k)
            s -= m.at(j, k) * result.x[k];
        // Elimination never checks the last pivot, so it is checked here.
        if (m.at(j, j) == 0.0) {
            result.singular = true;
            return result;
        }
        result.x[j] = s / m.at(j, j);
    }
    return result;
}

DeterminantValue Determinant(LinearSystem m) {
    const int n = m.size();
    double sign;
    if (!eliminate(m, n - 1, sign)) return {true, 0.0};
    // For [[2,1],[4,3]] the rows swap (sign -1), the pivots are 4 and -0.5, and the result is -1 *
    // 4 * -0.5 = 2.
    double product = sign;
    for (int i = 0; i < n; ++i)
        product *= m.at(i, i);
    return {false, product};
}

} // namespace quandril
